/*
 * Keeps one patch of cells per room and answers by world position what is painted there. Add files
 * each painted tile under the material that its class names; At finds the patch that contains a
 * position, then the cell in it. The patches only point to the tiles of the maps.
 */
#include "game/world/terrain.hpp"

#include "engine/core/exceptions.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Verdalis
{
namespace
{

/// In the order of Material.
constexpr std::array<std::string_view, 5> MaterialNames{"Ground", "Ledge", "Wall", "Hazard", "Water"};

} // namespace

void Terrain::Add(const TiledMap& map, const CellRect& place)
{
    Patch patch{place, std::vector<Cell>(static_cast<std::size_t>(place.Width * place.Height))};
    for (const TiledCell& cell : map.Cells)
    {
        const auto name = std::ranges::find(MaterialNames, cell.Tile->Class);
        if (name == MaterialNames.end())
        {
            throw FormatException(fmt::format("cell {}, {}: \"{}\" is not a tile to paint with", cell.X,
                                              map.Height - 1 - cell.Y, cell.Tile->Sprite));
        }
        const int index = cell.Y * place.Width + cell.X;
        Cell& materials = patch.Cells[static_cast<std::size_t>(index)];
        materials[static_cast<std::size_t>(name - MaterialNames.begin())] = cell.Tile.get();
    }
    // Comes last, so that a foreign tile, which throws above, leaves the terrain as it was.
    patches.push_back(std::move(patch));
}

const Terrain::Patch* Terrain::PatchAt(int x, int y) const
{
    for (const Patch& patch : patches)
    {
        if (patch.Place.Contains(x, y))
            return &patch;
    }
    return nullptr;
}

bool Terrain::HasRoomAt(int x, int y) const
{
    return PatchAt(x, y) != nullptr;
}

const TiledTile* Terrain::At(Material material, int x, int y) const
{
    const Patch* patch = PatchAt(x, y);
    if (!patch)
        return nullptr;
    // Cells lie row by row from the bottom left: in a room 20 wide at (20, 10), world cell (25,
    // 12) has the index 2 * 20 + 5 = 45.
    const int index = (y - patch->Place.Y) * patch->Place.Width + x - patch->Place.X;
    return patch->Cells[static_cast<std::size_t>(index)][static_cast<std::size_t>(material)];
}

} // namespace Verdalis
