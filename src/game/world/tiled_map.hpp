// A map of the Tiled editor, read from its .tmx file and the tilesets that it names. Lengths are in tiles, measured
// from the map's bottom left corner with y up.
#pragma once

#include "engine/core/math.hpp"
#include "game/verdalis.hpp"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Verdalis
{

/// A property of the type "object": another object of the same map.
struct TiledLink
{
    int ObjectId = 0;
};

using TiledValue = std::variant<std::string, int, double, bool, TiledLink>;
using TiledProperties = std::map<std::string, TiledValue>;

struct TiledTile
{
    std::string Class;
    /// Its picture as the path of a resource.
    std::string Sprite;
    TiledProperties Properties;
};

struct TiledObject
{
    int Id = 0;
    std::string Name;
    /// Where its tileset aligns it, or a line's origin.
    Vector2 Position;
    Vector2 Size;
    bool FlipX = false;
    /// Null for a line, which has points instead.
    std::shared_ptr<const TiledTile> Tile;
    std::vector<Vector2> Points;
    TiledProperties Properties;
};

struct TiledCell
{
    int X = 0;
    int Y = 0;
    std::shared_ptr<const TiledTile> Tile;
};

struct TiledMap
{
    int Width = 0;
    int Height = 0;
    /// Pixels along a tile's side.
    int TileSize = 0;
    TiledProperties Properties;
    /// The painted cells of all tile layers, and the objects of all object layers from back to front.
    std::vector<TiledCell> Cells;
    std::vector<TiledObject> Objects;

    /// Throws an Exception that says what is wrong, and in which layer or object.
    static TiledMap Read(const std::string& file);
};

} // namespace Verdalis
