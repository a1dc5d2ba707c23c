/*
 * Turns the cells of a Tilemap into rectangles one unit high, on demand and without storing them.
 * VisitRuns does the work for both CollectSolids and Overlaps: it moves the area into the map's
 * own coordinates, clips it to the map and joins like neighbours in a row.
 */
#include "engine/physics/tilemap_collider_2d.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/tilemap.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

// Clamped before the cast, since converting a float beyond the range of int is undefined.
int ClampedCell(float coordinate, float count)
{
    return static_cast<int>(std::clamp(coordinate, 0.0f, count));
}

} // namespace

void TilemapCollider2D::OnCreate()
{
    if (!Map())
        Log::Error("The tile collider of \"" + GetObject().Path() + "\" has no Tilemap beside it");
}

const Tilemap* TilemapCollider2D::Map() const
{
    // Looked up again for as long as none is found, so the Tilemap may arrive later than the
    // collider.
    if (!map)
        map = GetComponent<Tilemap>();
    return map.Get();
}

Rect TilemapCollider2D::WorldBox() const
{
    const Vector3 origin = GetTransform().Position();
    const Tilemap* cells = Map();
    if (!cells)
        return {origin.x, origin.y};
    return {origin.x, origin.y, static_cast<float>(std::max(cells->Columns, 0)), static_cast<float>(cells->Rows())};
}

template <class Visitor>
void TilemapCollider2D::VisitRuns(const Rect& area, Visitor visit) const
{
    // This call also fills in map, which the next line tests.
    const Rect whole = WorldBox();
    if (!map || !whole.Overlaps(area))
        return;

    const Tilemap& cells = *map;
    const Rect local = Shifted(area, -whole.Min());
    // An area from 2.3 to 4.1 covers columns 2, 3 and 4, while one that ends at exactly 4 leaves
    // column 4 out.
    const int firstColumn = ClampedCell(std::floor(local.x), whole.width);
    const int endColumn = ClampedCell(std::ceil(local.Max().x), whole.width);
    const int endRow = ClampedCell(std::ceil(local.Max().y), whole.height);
    for (int row = ClampedCell(std::floor(local.y), whole.height); row < endRow; ++row)
    {
        for (int column = firstColumn; column < endColumn;)
        {
            const int start = column++;
            const TileCollision kind = cells.CollisionAt(start, row);
            if (kind == TileCollision::None)
                continue;
            // A row of solid, solid, open, one-way gives two runs, 2 and 1 wide. A run stops at
            // the last column of the area even if like cells follow.
            while (column < endColumn && cells.CollisionAt(column, row) == kind)
                ++column;
            const Rect run{static_cast<float>(start), static_cast<float>(row), static_cast<float>(column - start), 1};
            visit(Shifted(run, whole.Min()), kind);
        }
    }
}

void TilemapCollider2D::CollectSolids(const Rect& area, std::vector<Solid>& solids)
{
    VisitRuns(area, [&](const Rect& run, TileCollision kind)
              { solids.push_back({.Box = run, .OneWay = kind == TileCollision::OneWay, .Collider = this}); });
}

bool TilemapCollider2D::Overlaps(const Rect& box) const
{
    bool found = false;
    VisitRuns(box, [&found](const Rect&, TileCollision) { found = true; });
    return found;
}

} // namespace Vessa
