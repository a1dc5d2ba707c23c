// What is painted in each cell of the whole world, so that a tile can be chosen by neighbours in other rooms as well.
#pragma once

#include "game/world/tiled_map.hpp"

#include <array>

namespace Verdalis
{

/// The classes of the tiles that are painted with. A cell may hold several.
enum class Material
{
    Ground,
    Ledge,
    Wall,
    Hazard,
    Water,
};

/// A rectangle of cells, by its bottom left one.
struct CellRect
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool Contains(int x, int y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
    bool Overlaps(const CellRect& other) const
    {
        return X < other.X + other.Width && other.X < X + Width && Y < other.Y + other.Height && other.Y < Y + Height;
    }
};

class Terrain
{
public:
    /// The map must outlast the terrain. Throws FormatException for a tile that is not of a material.
    void Add(const TiledMap& map, const CellRect& place);

    bool HasRoomAt(int x, int y) const;

    /// The tile of that material in a cell of the world; null when there is none.
    const TiledTile* At(Material material, int x, int y) const;

private:
    using Cell = std::array<const TiledTile*, 5>;

    struct Patch
    {
        CellRect Place;
        std::vector<Cell> Cells;
    };

    const Patch* PatchAt(int x, int y) const;

    std::vector<Patch> patches;
};

} // namespace Verdalis
