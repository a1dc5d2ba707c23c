// Turns the plain materials painted in one room into objects of a scene file: tile maps whose edges, corners and tufts
// suit their neighbours, the triggers of hazards and water, and small scenery. Chance plays no part: a cell's look
// follows from its place in the world.
#pragma once

#include "engine/core/json.hpp"
#include "game/world/terrain.hpp"

#include <functional>

namespace Verdalis
{

class RoomTerrain
{
public:
    RoomTerrain(const Terrain& terrain, const CellRect& place);

    /// The tile maps, the triggers, and unseen fences where the world ends.
    Json Objects() const;

    /// Sprites strewn on floors and hung from ceilings, clear of the places that are taken.
    Json Scatter(const std::vector<std::string>& standing, const std::vector<std::string>& hanging,
                 const std::vector<Rect>& taken) const;

private:
    /// Gives the sprite of a cell, or an empty text. Like everything below it counts cells from the room's corner.
    using Chooser = std::function<std::string(int x, int y)>;

    const TiledTile* At(Material material, int x, int y) const;
    bool IsGround(int x, int y) const { return At(Material::Ground, x, y) != nullptr; }
    bool IsClear(int x, int y) const;
    unsigned Roll(int x, int y, unsigned salt, unsigned sides) const;

    std::string GroundSprite(int x, int y) const;
    std::string CornerSprite(int x, int y, int dx, int dy) const;
    std::string LedgeSprite(int x, int y) const;
    std::string TuftSprite(int x, int y) const;
    std::string WaterSprite(int x, int y) const;
    /// The tile that fills a cell, or that goes on behind the round corners of the ground in it.
    const TiledTile* Backing(Material material, int x, int y) const;

    void AddTilemap(Json& objects, std::string_view name, int sortingOrder, const Chooser& choose,
                    std::string_view collision = {}) const;
    void AddTriggers(Json& objects, Material material, std::string_view prefab) const;
    void AddFences(Json& objects) const;

    const Terrain& terrain;
    CellRect place;
};

} // namespace Verdalis
