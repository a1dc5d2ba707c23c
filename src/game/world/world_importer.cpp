/*
 * Builds the JSON of a world's rooms in two passes. ReadPlans loads every map, places it on one
 * common grid of cells and refuses rooms that share an id or overlap. The cells of all maps then
 * go into a single Terrain before the first room is made, so that each room is built with its
 * neighbours' land at hand. RoomOf makes the rooms in the order of the world's list, handing the
 * same Placements from one to the next.
 */
#include "game/world/world_importer.hpp"

#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/graphics/backdrop.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/resources.hpp"
#include "engine/types/serialization.hpp"
#include "game/world/room_objects.hpp"
#include "game/world/room_terrain.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Verdalis
{
namespace
{

namespace fs = std::filesystem;

/// Pixels. It keeps every sum of cells within an int.
constexpr int FarthestPlace = 100'000'000;

// All that is known of a room before any is built: its map, its place and the settings taken from
// the map's properties.
struct RoomPlan
{
    /// The map's file as errors name it.
    std::string Name;
    TiledMap Map;
    // In cells of the world, with y up; its corner becomes the room's position.
    CellRect Place;

    int RoomId = 0;
    std::string Surroundings;
    // A height in tiles above the room's bottom.
    int Horizon = 0;
    std::vector<std::string> OnFloors;
    std::vector<std::string> OnCeilings;
};

/// Runs one step of the work on a file, and puts the file's name in front of its error.
template <class Step>
auto InFile(std::string_view name, Step step)
{
    try
    {
        // Catching std::exception also covers the JSON library's errors, so that a missing key is
        // reported with its file too.
        return step();
    }
    catch (const std::exception& error)
    {
        throw ContentException(fmt::format("{}: {}", name, error.what()));
    }
}

/// Removes a property, so that those which nobody asks for are left over.
template <class T>
T Take(TiledProperties& properties, const std::string& name, std::optional<T> otherwise = {})
{
    // The property is removed even when its type turns out wrong.
    const auto property = properties.extract(name);
    if (!property && otherwise)
        return *otherwise;
    // The default stands in for a missing property only. One of the wrong type is an error even
    // where there is a default.
    if (!property || !std::holds_alternative<T>(property.mapped()))
    {
        throw FormatException(
            fmt::format("it needs the {} property \"{}\"", std::is_same_v<T, int> ? "int" : "string", name));
    }
    return std::get<T>(property.mapped());
}

std::vector<std::string> TakeLines(TiledProperties& properties, const std::string& name)
{
    const auto text = Take<std::string>(properties, name, "");
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, '\n'))
    {
        // Blank lines are dropped, so a property that is missing or empty gives no lines at all.
        if (!Trim(line).empty())
            lines.emplace_back(Trim(line));
    }
    return lines;
}

void ReadPlan(RoomPlan& plan, const std::string& file, int left, int top)
{
    plan.Map = TiledMap::Read(file);
    const TiledMap& map = plan.Map;
    for (const int pixels : {left, top})
    {
        // The reader guarantees a tile size of at least 1. The bounds also make it possible to
        // negate top below without overflow.
        if (pixels % map.TileSize != 0 || pixels < -FarthestPlace || pixels > FarthestPlace)
            throw FormatException("its place in the world is not on the grid of tiles");
    }
    // The world file gives the top left corner in pixels with y down, and Place needs the bottom
    // left one with y up. With tiles of 16 pixels, a map 20 high at (320, 160) gets X = 20 and Y =
    // -10 - 20 = -30.
    plan.Place = {left / map.TileSize, -top / map.TileSize - map.Height, map.Width, map.Height};

    TiledProperties properties = map.Properties;
    plan.RoomId = Take<int>(properties, "RoomId");
    plan.Surroundings = Take<std::string>(properties, "Surroundings");
    plan.Horizon = Take<int>(properties, "Horizon", map.Height / 2);
    plan.OnFloors = TakeLines(properties, "OnFloors");
    plan.OnCeilings = TakeLines(properties, "OnCeilings");
    // Whatever is left was asked for by nobody, so a misspelt name is reported rather than
    // ignored.
    if (!properties.empty())
        throw FormatException(fmt::format("a map has no property \"{}\"", properties.begin()->first));
}

void CheckApart(const RoomPlan& plan, const RoomPlan& other)
{
    if (plan.RoomId == other.RoomId)
        throw ContentException(fmt::format("the RoomId {} is used by {}", plan.RoomId, other.Name));
    if (plan.Place.Overlaps(other.Place))
        throw ContentException(fmt::format("it overlaps {}", other.Name));
}

std::vector<RoomPlan> ReadPlans(World& world, const std::string& worldName)
{
    const std::optional<std::string> worldFile = world.GetResources().FindContentFile(worldName);
    if (!worldFile)
        throw ContentException(fmt::format("there is no world \"{}\"", worldName));

    std::vector<RoomPlan> plans;
    // The step returns the list by value, not as a reference into the parsed document, which is
    // gone by the time the loop runs.
    for (const Json& entry : InFile(worldName, [&] { return ParseJson(Files::Read(*worldFile)).at("maps"); }))
    {
        const std::string file = InFile(worldName, [&] { return entry.at("fileName").get<std::string>(); });
        // Errors use the path within the content, while ReadPlan opens the file beside the world's
        // file on disk. The map "cave.tmx" of "Maps/main.world" is named "Maps/cave.tmx".
        RoomPlan plan{.Name = (fs::path(worldName).parent_path() / file).string()};
        InFile(plan.Name,
               [&]
               {
                   ReadPlan(plan, (fs::path(*worldFile).parent_path() / file).string(), FromJson<int>(entry.at("x")),
                            FromJson<int>(entry.at("y")));
                   // Comparing with the earlier plans alone covers every pair once.
                   for (const RoomPlan& other : plans)
                       CheckApart(plan, other);
               });
        plans.push_back(std::move(plan));
    }
    return plans;
}

/// The sky, the far landscape and the music, with every backdrop confined to the room.
Json SurroundingsOf(World& world, const RoomPlan& plan)
{
    const Ref<SceneObject> prefab = world.Scenes().LoadTemplate(plan.Surroundings);
    if (!prefab)
        throw ContentException(fmt::format("{}: there is no template \"{}\"", plan.Name, plan.Surroundings));

    // All rooms measure their landscape from the world's own x = 0, so that it runs on from one into the next.
    const CellRect& place = plan.Place;
    // The position is relative to the room, so -place.X cancels the room's own offset: in a room
    // at X = 20 the object sits at -20, which is 0 in the world.
    Json object = {{"Template", plan.Surroundings}, {"Name", "Surroundings"}, {"Position", {-place.X, plan.Horizon}}};
    for (const Ref<Backdrop>& backdrop : prefab->GetComponentsInChildren<Backdrop>(Include::Inactive))
    {
        // The area is relative to that object and undoes its offset: -20 + 20 = 0 across and
        // -Horizon + Horizon = 0 upwards, which is the room's corner.
        object["Overrides"][backdrop->GetObject().Name()]["Components"][std::string(backdrop->GetType().Name())] = {
            {"Area", {place.X, -plan.Horizon, place.Width, place.Height}}};
    }
    return object;
}

Json RoomOf(World& world, const RoomPlan& plan, const Terrain& terrain, RoomObjects::Placements& placements)
{
    const RoomTerrain land(terrain, plan.Place);
    // Made before the groups, because the scatter has to know which places the objects take.
    const RoomObjects objects(world, plan.Map, plan.Name, plan.RoomId);

    Json room = {{"Name", fs::path(plan.Name).stem().string()},
                 {"Origin", plan.Name},
                 {"Position", {plan.Place.X, plan.Place.Y}}};
    Json& components = room["Components"];
    components["ExtendedRoom"] = {{"Area", {0, 0, plan.Place.Width, plan.Place.Height}},
                                  {"RoomData", {{"RoomId", plan.RoomId}}}};
    // An empty object adds the component with nothing set, where a default Json would be null.
    components["WasteContainer"] = Json::object();
    components["EnemyContainer"] = Json::object();

    Json children = Json::array();
    children.push_back(SurroundingsOf(world, plan));
    const auto addGroup = [&](std::string_view name, Json members)
    {
        // The reference holds only until the next child is added, since the array may then move
        // its members.
        Json& group = children.emplace_back(Json{{"Name", name}});
        group["Children"] = std::move(members);
    };
    addGroup("Terrain", land.Objects());
    addGroup("Scatter", land.Scatter(plan.OnFloors, plan.OnCeilings, objects.TakenPlaces()));
    addGroup("Objects", objects.Objects(placements));
    room["Children"] = std::move(children);
    return room;
}

} // namespace

Json WorldImporter::Import(World& world)
{
    const std::vector<RoomPlan> plans = ReadPlans(world, File);
    Terrain terrain;
    for (const RoomPlan& plan : plans)
        InFile(plan.Name, [&] { terrain.Add(plan.Map, plan.Place); });

    // Stays an empty list, not null, for a world without maps.
    Json rooms = Json::array();
    RoomObjects::Placements placements;
    // There is no InFile around this step: SurroundingsOf puts the name into its own error, and
    // RoomObjects is given it.
    for (const RoomPlan& plan : plans)
        rooms.push_back(RoomOf(world, plan, terrain, placements));
    return rooms;
}

void WorldImporter::Describe(Type<WorldImporter>& type)
{
    type.Base<SceneImporter>().Field("File", &WorldImporter::File);
}

} // namespace Verdalis
