// Turns the objects of one map into objects of a scene file: scenery, and copies of templates whose fields the
// properties set. docs/world.md has the conventions.
#pragma once

#include "engine/core/json.hpp"
#include "game/world/tiled_map.hpp"

namespace Vessa
{
class SceneObject;
class World;
} // namespace Vessa

namespace Verdalis
{

class RoomObjects
{
public:
    /// For each template that a world may hold only once, where it was placed.
    using Placements = std::map<std::string, std::string>;

    RoomObjects(World& world, const TiledMap& map, std::string mapName, int roomId);

    /// Throws ContentException, which names the map and the object.
    Json Objects(Placements& placements) const;

    /// Where scattered scenery would be in the way.
    std::vector<Rect> TakenPlaces() const;

private:
    Json Scenery(const TiledObject& object) const;
    Json Copy(const TiledObject& object, const std::string& origin, Placements& placements) const;
    void SetField(Json& copy, SceneObject& prefab, std::string_view name, Json value) const;
    Json ToField(const TiledObject& object, const TiledValue& value, bool isList) const;
    std::string IdOf(const TiledObject& object) const;

    World& world;
    const TiledMap& map;
    std::string mapName;
    int roomId;
};

} // namespace Verdalis
