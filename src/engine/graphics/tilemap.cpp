/*
 * Looks up the tiles of a grid and draws the cells that the view can show. Callers count rows from
 * the bottom while the list starts at the top; TileAt converts between the two for drawing and
 * collision alike. OnCreate only logs cells that do not fit, so the lookup still has to cope with
 * them.
 */
#include "engine/graphics/tilemap.hpp"

#include "engine/core/console.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/scene/transform.hpp"
#include "engine/types/type.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Vessa
{

const Tile* Tilemap::TileAt(int x, int y) const
{
    // Without columns there are no rows either, so the next check turns down any cell.
    const int rows = Rows();
    if (x < 0 || x >= Columns || y < 0 || y >= rows)
        return nullptr;
    // With 3 columns and 6 cells, cell (1, 0) is in the lower of two rows: (2 - 1 - 0) * 3 + 1 =
    // 4, the fifth entry.
    const int index = (rows - 1 - y) * Columns + x;
    const int number = Cells[static_cast<std::size_t>(index)];
    return number >= 1 && number <= std::ssize(Tiles) ? &Tiles[static_cast<std::size_t>(number - 1)] : nullptr;
}

TileCollision Tilemap::CollisionAt(int x, int y) const
{
    const Tile* tile = TileAt(x, y);
    return tile ? tile->Collision : TileCollision::None;
}

Vector2 Tilemap::Size() const
{
    return {static_cast<float>(Columns), static_cast<float>(Rows())};
}

Bounds Tilemap::LocalBounds() const
{
    return {Size() / 2, Size()};
}

Bounds Tilemap::WorldBounds() const
{
    return {GetTransform().Position() + Size() / 2, Size()};
}

bool Tilemap::Touches(const Rect& area, const Affine& toWorld) const
{
    return Rect::FromCorners(toWorld.Origin, toWorld.Origin + Size()).Overlaps(area);
}

void Tilemap::Draw(DrawList& list, const View& view, const Affine& toWorld) const
{
    // Maps the screen back to the grid, where one unit is one cell. The clip then gives the range
    // of cells to visit, and the intersection keeps it inside the grid.
    const Affine toCells = (view.WorldToScreen * Affine::Translation(toWorld.Origin)).Inverse();
    const PixelRect cells =
        PixelRect::Covering(toCells.Enclose(list.Clip().ToRect())).Intersection({0, 0, Columns, Rows()});

    // A unit is seldom a whole number of pixels. Each line of the grid is rounded once, in the world and not on the
    // screen, so neighbours always meet and a cell keeps its size as the view moves. One raster serves both the wider
    // cells and the narrower, which hide its last column or row.
    const auto line = [&](float origin, int index, float shift)
    { return std::round((origin + static_cast<float>(index)) * view.PixelsPerUnit) + shift; };
    const auto corner = [&](int x, int y) -> Vector2
    {
        return {line(toWorld.Origin.x, x, view.WorldToScreen.Origin.x),
                line(toWorld.Origin.y, y, view.WorldToScreen.Origin.y)};
    };
    // The unit rounded up. At 33.4 pixels to a unit and an origin of 0, the lines fall on 0, 33,
    // 67 and 100, so cells are 33 or 34 wide and this is 34.
    const int side = PixelRect::Covering({0, 0, view.PixelsPerUnit, 0}).Width();

    for (int y = cells.Bottom; y < cells.Top; ++y)
    {
        for (int x = cells.Left; x < cells.Right; ++x)
        {
            const Tile* tile = TileAt(x, y);
            if (!tile || !tile->Sprite)
                continue;
            const PixelRect cell = PixelRect::Nearest(Rect::FromCorners(corner(x, y), corner(x + 1, y + 1)));
            // The place shares the cell's top left corner, so any surplus lies to the right and
            // below, where the cell cuts it off.
            const PixelRect place{cell.Left, cell.Top - std::max(side, cell.Height()),
                                  cell.Left + std::max(side, cell.Width()), cell.Top};
            list.DrawPixels(*tile->Sprite, place, cell, Color);
        }
    }
}

void Tilemap::OnCreate()
{
    // Seven cells in 3 columns make 2 rows, and 6 is not 7. Cells without any columns are reported
    // too.
    if (std::ptrdiff_t{Rows()} * Columns != std::ssize(Cells))
        Log::Error(
            fmt::format("Tilemap {}: {} cells do not fill rows of {}", GetObject().Path(), Cells.size(), Columns));
    // Zero is a valid empty cell. Only the first unknown number is logged.
    const auto unknown =
        std::ranges::find_if(Cells, [&](int number) { return number < 0 || number > std::ssize(Tiles); });
    if (unknown != Cells.end())
        Log::Error(fmt::format("Tilemap {}: there is no tile {}", GetObject().Path(), *unknown));
}

void Describe(Type<TileCollision>& type)
{
    type.Enumerator("None", TileCollision::None)
        .Enumerator("Solid", TileCollision::Solid)
        .Enumerator("OneWay", TileCollision::OneWay);
}

void Tile::Describe(Type<Tile>& type)
{
    type.Field("Sprite", &Tile::Sprite).Field("Collision", &Tile::Collision);
}

void Tilemap::Describe(Type<Tilemap>& type)
{
    type.Base<Renderer>()
        .Field("Tiles", &Tilemap::Tiles)
        .Field("Columns", &Tilemap::Columns)
        .Field("Cells", &Tilemap::Cells)
        .Field("Color", &Tilemap::Color);
}

} // namespace Vessa
