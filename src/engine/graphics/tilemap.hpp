// A grid of cells of one world unit each. Cell (0, 0) is the bottom left one, and its bottom left corner lies on the
// object; the object's rotation and scale play no part.
#pragma once

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"

namespace Vessa
{

enum class TileCollision
{
    None,
    Solid,
    /// Stops only what comes from above.
    OneWay,
};

void Describe(Type<TileCollision>& type);

struct Tile
{
    /// Stretched over the cell. A tile without one is invisible.
    std::shared_ptr<Vessa::Sprite> Sprite;
    TileCollision Collision = TileCollision::None;

    static void Describe(Type<Tile>& type);
};

class Tilemap : public Renderer
{
public:
    std::vector<Tile> Tiles;
    int Columns = 0;
    /// Row after row from the top, as a map is read: 0 for an empty cell, else the number of its tile, from 1.
    std::vector<int> Cells;
    Vessa::Color Color = Vessa::Color::White();

    int Rows() const { return Columns > 0 ? static_cast<int>(Cells.size()) / Columns : 0; }

    /// Null for an empty cell, and outside the grid.
    const Tile* TileAt(int x, int y) const;
    TileCollision CollisionAt(int x, int y) const;

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    bool Touches(const Rect& area, const Affine& toWorld) const override;
    void Draw(DrawList& list, const View& view, const Affine& toWorld) const override;

    /// Reports cells that do not fit the columns or the tiles.
    void OnCreate() override;

    static void Describe(Type<Tilemap>& type);

private:
    Vector2 Size() const;
};

} // namespace Vessa
