/*
 * Walks the objects of one map and writes a scene-file entry for those that show a tile. A tile
 * with a text property "Template" leads to Copy, where the map's properties become component
 * fields by way of ToField and SetField; other tiles become plain scenery. Errors from either path
 * pass through Objects, which puts the map and the object in front. Placements has to be shared by
 * the rooms of one world, since it is what reveals a unique template used twice.
 */
#include "game/world/room_objects.hpp"

#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/storage/resources.hpp"
#include "engine/types/type_registry.hpp"
#include "game/world/sorting_orders.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Verdalis
{
namespace
{

/// An object's number in the world is its room's id times this, plus its own id.
constexpr int NumbersPerRoom = 10'000;
/// Units to either side of a template that stay free of scattered scenery.
constexpr float Clearance = 0.3f;
/// Scenery that is wider than this, in units, has the scattered kind in front of it.
constexpr float WidthOfLandmarks = 2.25f;

constexpr std::string_view ListMark = "[]";

// Null stands both for a missing property and for one that is not text; otherwise the result
// points into the tile.
const std::string* TextOf(const TiledTile& tile, const std::string& name)
{
    const auto found = tile.Properties.find(name);
    return found == tile.Properties.end() ? nullptr : std::get_if<std::string>(&found->second);
}

} // namespace

RoomObjects::RoomObjects(World& world, const TiledMap& map, std::string mapName, int roomId)
    : world(world), map(map), mapName(std::move(mapName)), roomId(roomId)
{
}

Json RoomObjects::Objects(Placements& placements) const
{
    Json objects = Json::array();
    for (const TiledObject& object : map.Objects)
    {
        // Objects without a tile make nothing themselves; ToField reads their points when a
        // property links to them.
        if (!object.Tile)
            continue;
        const std::string origin = fmt::format("{}: object {}", mapName, object.Id);
        try
        {
            Json made = TextOf(*object.Tile, "Template") ? Copy(object, origin, placements) : Scenery(object);
            made["Origin"] = origin;
            objects.push_back(std::move(made));
        }
        catch (const Exception& error)
        {
            throw ContentException(fmt::format("{}: {}", origin, error.what()));
        }
    }
    return objects;
}

std::vector<Rect> RoomObjects::TakenPlaces() const
{
    std::vector<Rect> places;
    for (const TiledObject& object : map.Objects)
    {
        const bool isTemplate = object.Tile && TextOf(*object.Tile, "Template");
        if (!object.Tile || (!isTemplate && object.Size.x > WidthOfLandmarks))
            continue;
        // Position is the middle of the bottom edge: a template 1 wide at x = 5 takes 4.2 to 5.8.
        const float width = object.Size.x + (isTemplate ? 2 * Clearance : 0);
        places.push_back({object.Position.x - width / 2, object.Position.y, width, object.Size.y});
    }
    return places;
}

Json RoomObjects::Scenery(const TiledObject& object) const
{
    if (!object.Properties.empty())
        throw FormatException(fmt::format("scenery has no property \"{}\"", object.Properties.begin()->first));
    const std::string& path = object.Tile->Sprite;
    const auto sprite = world.GetResources().Load<Sprite>(path);
    if (!sprite)
        throw ContentException(fmt::format("there is no sprite \"{}\"", path));

    // The map places the middle of the picture's bottom edge, and the scene its pivot.
    const Rect picture = sprite->LocalRect();
    // A picture of 2 by 1 with its pivot at the bottom left, drawn 4 by 2 at (10, 3), has scale 2,
    // foot (1, 0) and pivot (8, 3). Flipped, the foot is (-1, 0) and the pivot (12, 3).
    const Vector2 scale{object.Size.x / picture.width, object.Size.y / picture.height};
    const Vector2 foot{object.FlipX ? -picture.Center().x : picture.Center().x, picture.y};
    const Vector2 pivot = object.Position - foot * scale;

    Json scenery = {
        {"Name", path.substr(path.rfind('/') + 1)}, {"Position", {pivot.x, pivot.y}}, {"Scale", {scale.x, scale.y}}};
    scenery["Components"]["SpriteRenderer"] = {
        {"Sprite", path}, {"FlipX", object.FlipX}, {"SortingOrder", SortingOrders::Scenery}};
    return scenery;
}

Json RoomObjects::Copy(const TiledObject& object, const std::string& origin, Placements& placements) const
{
    const std::string& path = *TextOf(*object.Tile, "Template");
    const Ref<SceneObject> prefab = world.Scenes().LoadTemplate(path);
    if (!prefab)
        throw ContentException(fmt::format("there is no template \"{}\"", path));
    // The first use of a unique template records its origin; a second one fails and names the
    // first.
    if (object.Tile->Class == "Unique" && !placements.try_emplace(path, origin).second)
        throw ContentException(fmt::format("\"{}\" has one id in the save, and is used by {}", path, placements[path]));

    Json copy = {{"Template", path}, {"Id", IdOf(object)}, {"Position", {object.Position.x, object.Position.y}}};
    if (const std::string* field = TextOf(*object.Tile, "Numbered"))
    {
        // The range keeps the numbers of rooms apart: object 25 of room 3 gets 30025, while an id
        // of 10000 would give 40000, which belongs to room 4.
        if (object.Id < 0 || object.Id >= NumbersPerRoom)
            throw FormatException(fmt::format("its id must be below {}", NumbersPerRoom));
        SetField(copy, *prefab, *field, std::int64_t{roomId} * NumbersPerRoom + object.Id);
    }
    for (const auto& [name, value] : object.Properties)
    {
        // "Sign.Lines[]" sets the field "Sign.Lines"; the mark only asks ToField to split a text
        // at its line breaks.
        const bool isList = name.ends_with(ListMark);
        const std::string_view field = std::string_view(name).substr(0, name.size() - (isList ? ListMark.size() : 0));
        SetField(copy, *prefab, field, ToField(object, value, isList));
    }
    return copy;
}

// The part before the last slash names a child, the rest a component and the path of a field:
// "Lid/Chest.Size.x" ends up under Overrides, Lid, Components, Chest, Size, x. Without a slash the
// path starts at the copy's own Components.
void RoomObjects::SetField(Json& copy, SceneObject& prefab, std::string_view name, Json value) const
{
    const std::size_t slash = name.rfind('/');
    const bool isBelow = slash != std::string_view::npos;
    const std::string child(isBelow ? name.substr(0, slash) : "");
    const std::vector<std::string_view> steps = Split(isBelow ? name.substr(slash + 1) : name, '.');

    // A scene file would add a component that the template lacks; in a map that can only be a slip.
    SceneObject* owner = isBelow ? prefab.Find(child) : &prefab;
    const TypeInfo* type = world.Types().Find(steps.front());
    if (!owner || !type || !owner->GetComponent(*type) || steps.size() < 2)
        throw FormatException(fmt::format("\"{}\" has no property \"{}\"", prefab.Name(), name));

    Json* field = &(isBelow ? copy["Overrides"][child] : copy)["Components"];
    for (const std::string_view step : steps)
    {
        // Null is a step not taken before, which indexing turns into an object. A plain value
        // means that a shorter path was set earlier, as "Chest.Size" before "Chest.Size.x".
        if (!field->is_null() && !field->is_object())
            throw FormatException(fmt::format("the property \"{}\" is part of another one", name));
        field = &(*field)[std::string(step)];
    }
    if (!field->is_null())
        throw FormatException(fmt::format("\"{}\" is set already, by the tile or another property", name));
    *field = std::move(value);
}

Json RoomObjects::ToField(const TiledObject& object, const TiledValue& value, bool isList) const
{
    if (const auto* text = std::get_if<std::string>(&value))
        return isList ? Json(Split(*text, '\n')) : Json(*text);
    if (const auto* whole = std::get_if<int>(&value))
        return *whole;
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* truth = std::get_if<bool>(&value))
        return *truth;

    const int id = std::get<TiledLink>(value).ObjectId;
    const auto target = std::ranges::find(map.Objects, id, &TiledObject::Id);
    if (target == map.Objects.end())
        throw FormatException(fmt::format("there is no object {}", id));
    if (target->Tile)
        return "#" + IdOf(*target);

    Json points = Json::array();
    // A target without a tile stands for its points, relative to the object that links to it: (12,
    // 5) seen from (10, 4) is (2, 1).
    for (const Vector2 point : target->Points)
        points.push_back({point.x - object.Position.x, point.y - object.Position.y});
    return points;
}

// Copy and ToField both use this, so a link matches the id of the copy it points to. Object 25 of
// room 3 is "3:25" unless it has a name.
std::string RoomObjects::IdOf(const TiledObject& object) const
{
    return object.Name.empty() ? fmt::format("{}:{}", roomId, object.Id) : object.Name;
}

} // namespace Verdalis
