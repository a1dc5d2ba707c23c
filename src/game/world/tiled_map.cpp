/*
 * Turns a Tiled .tmx file into a TiledMap, dividing pixel lengths into tiles and turning y
 * upwards. A MapReader first reads the map's shape, by which cells and objects are converted, and
 * then walks the root's children in document order, so a tileset has to stand before the layers
 * that use its tiles. Tiles are kept in a table by number, and cells and objects share them by
 * pointer. Content that does not fit throws a FormatException, and Within puts the tileset, layer
 * or object in front of the message on its way up.
 */
#include "game/world/tiled_map.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/parse_number.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/files.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <set>

namespace Verdalis
{
namespace
{

namespace fs = std::filesystem;

/// The top bits of a tile's number say how it is turned.
constexpr std::uint32_t FlippedSideways = 0x8000'0000;
// The four highest bits, FlippedSideways among them. A lookup clears them all, so 0x80000005 finds
// tile 5.
constexpr std::uint32_t TurnBits = 0xf000'0000;
// In tiles. The largest layer has 4096 * 4096 = 16,777,216 cells, which the int index in ReadCells
// can count.
constexpr int MaxSide = 4096;

template <class T>
T NumberIn(std::string_view text, std::string_view what)
{
    text = Trim(text);
    const std::optional<T> number = ParseNumber<T>(text);
    // The finite check stops a float or double that parses as infinity or NaN, which would spread
    // into every position computed from it. Integers always pass it.
    if (!number || !std::isfinite(static_cast<double>(*number)))
        throw FormatException(fmt::format("{} should be a number, not \"{}\"", what, text));
    return *number;
}

template <class T>
T Number(pugi::xml_node node, const char* attribute)
{
    // pugixml gives an empty text for a missing attribute, so that reaches NumberIn as it is and
    // no default takes its place.
    return NumberIn<T>(node.attribute(attribute).value(), attribute);
}

/// Runs one step of the reading, and says in its error where that was.
template <class Step>
void Within(std::string_view place, Step step)
{
    try
    {
        // Only the engine's Exception gets a place, as in "object 7: its id is used twice".
        // Others, such as std::bad_alloc, pass through unchanged.
        step();
    }
    catch (const Exception& error)
    {
        throw FormatException(fmt::format("{}: {}", place, error.what()));
    }
}

pugi::xml_node Load(pugi::xml_document& document, const fs::path& file, const char* root)
{
    const std::string text = Files::Read(file.string());
    // load_buffer copies the text, so the local string may go. The returned node, however, points
    // into the document, which the caller must keep for as long as it uses the node.
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw FormatException(fmt::format("{} at byte {}", result.description(), result.offset));
    if (!document.child(root))
        throw FormatException(fmt::format("there is no <{}>", root));
    return document.child(root);
}

TiledValue ValueOf(pugi::xml_node property)
{
    const std::string_view name = property.attribute("name").value();
    // Tiled leaves the type out for a string property.
    const std::string_view type = property.attribute("type").as_string("string");
    // A text of several lines is the element's content.
    const std::string_view text = property.attribute("value").as_string(property.child_value());
    if (type == "string")
        return std::string(text);
    if (type == "int")
        return NumberIn<int>(text, name);
    if (type == "float")
        return NumberIn<double>(text, name);
    // Any text but "true" counts as false and is no error.
    if (type == "bool")
        return text == "true";
    if (type == "object")
        return TiledLink{NumberIn<int>(text, name)};
    throw FormatException(fmt::format("the property \"{}\" is of the unsupported type \"{}\"", name, type));
}

TiledProperties PropertiesOf(pugi::xml_node node)
{
    TiledProperties properties;
    // A node without properties gives an empty loop and so an empty map. Of two properties with
    // one name the last wins.
    for (const pugi::xml_node property : node.child("properties").children("property"))
        properties[property.attribute("name").value()] = ValueOf(property);
    return properties;
}

/// "../resources/Sprites/Props/chest.svg" is the resource "Sprites/Props/chest".
std::string ResourceOf(std::string_view image)
{
    constexpr std::string_view Folder = "resources/";
    // A tile without a picture arrives here with an empty text, and is refused as well.
    const std::size_t start = image.find(Folder);
    if (start == std::string_view::npos)
        throw FormatException(fmt::format("the picture \"{}\" is not among the resources", image));
    return fs::path(image.substr(start + Folder.size())).replace_extension().string();
}

// Good for one file only: Read moves the map out but leaves the tiles and the object ids filled,
// so each file needs a new reader.
class MapReader
{
public:
    TiledMap Read(const fs::path& file)
    {
        pugi::xml_document document;
        const pugi::xml_node root = Load(document, file, "map");
        // This comes before any layer, because ReadCells divides by the width and ReadObject by
        // the tile size.
        ReadShape(root);
        map.Properties = PropertiesOf(root);
        for (const pugi::xml_node child : root.children())
        {
            const std::string_view kind = child.name();
            const char* source = child.attribute("source").value();
            // Elements that match no branch are passed over. Groups and image layers are refused
            // instead, since skipping them would silently lose what was drawn in them.
            if (kind == "tileset")
                Within(fmt::format("tileset \"{}\"", source), [&] { ReadTileset(child, file.parent_path() / source); });
            else if (kind == "layer")
                Within(fmt::format("layer \"{}\"", child.attribute("name").value()), [&] { ReadCells(child); });
            else if (kind == "objectgroup")
                ReadObjects(child);
            else if (kind == "group" || kind == "imagelayer")
                throw FormatException("only tile layers and object layers are supported");
        }
        // The map is a member, so a plain return would copy it.
        return std::move(map);
    }

private:
    void ReadShape(pugi::xml_node root)
    {
        map.Width = Number<int>(root, "width");
        map.Height = Number<int>(root, "height");
        map.TileSize = Number<int>(root, "tilewidth");
        if (std::string_view(root.attribute("orientation").value()) != "orthogonal" ||
            root.attribute("infinite").as_bool() || map.TileSize < 1 || map.TileSize != Number<int>(root, "tileheight"))
            throw FormatException("a map must be orthogonal and finite, with square tiles");
        // The lower bound also keeps ReadCells from dividing by a width of 0.
        if (std::min(map.Width, map.Height) < 1 || std::max(map.Width, map.Height) > MaxSide)
            throw FormatException(fmt::format("a map's sides must be from 1 to {} tiles long", MaxSide));
    }

    void ReadTileset(pugi::xml_node use, const fs::path& file)
    {
        if (!use.attribute("source"))
            throw FormatException("a tileset must be a file of its own");
        // Tiles are numbered from 0 within their tileset, and the map adds this offset: with a
        // firstgid of 10, the tile with id 3 is number 13 in the cells.
        const auto first = Number<std::uint32_t>(use, "firstgid");
        pugi::xml_document document;
        for (const pugi::xml_node tile : Load(document, file, "tileset").children("tile"))
        {
            // Tiled 1.9 alone calls it "class".
            tiles[first + Number<std::uint32_t>(tile, "id")] = std::make_shared<const TiledTile>(
                TiledTile{.Class = tile.attribute("type").as_string(tile.attribute("class").value()),
                          .Sprite = ResourceOf(tile.child("image").attribute("source").value()),
                          .Properties = PropertiesOf(tile)});
        }
    }

    std::shared_ptr<const TiledTile> TileNumbered(std::uint32_t number) const
    {
        const auto found = tiles.find(number & ~TurnBits);
        if (found == tiles.end())
            throw FormatException(fmt::format("there is no tile {}", number & ~TurnBits));
        return found->second;
    }

    void ReadCells(pugi::xml_node layer)
    {
        const pugi::xml_node data = layer.child("data");
        if (std::string_view(data.attribute("encoding").value()) != "csv")
            throw FormatException("the layer format must be CSV");
        const std::vector<std::string_view> cells = Split(data.child_value(), ',');
        // Widened before multiplying. An exact match also guarantees that no cell's Y falls below
        // 0.
        if (std::ssize(cells) != std::ptrdiff_t{map.Width} * map.Height)
            throw FormatException(fmt::format("{} cells do not fill {} by {}", cells.size(), map.Width, map.Height));

        int index = 0;
        for (const std::string_view cell : cells)
        {
            // A 0 is an empty cell and gets no entry. Rows come from the top down, so Y is counted
            // back from the height: in a map 4 wide and 3 high, index 5 is column 1 of row 1, and
            // its Y is 3 - 1 - 1 = 1.
            if (const auto number = NumberIn<std::uint32_t>(cell, "a cell"))
                map.Cells.push_back({index % map.Width, map.Height - 1 - index / map.Width, TileNumbered(number)});
            ++index;
        }
    }

    void ReadObjects(pugi::xml_node layer)
    {
        for (const pugi::xml_node object : layer.children("object"))
            Within(fmt::format("object {}", object.attribute("id").value()), [&] { ReadObject(object); });
    }

    void ReadObject(pugi::xml_node node)
    {
        const auto side = static_cast<float>(map.TileSize);
        // Added before it is checked. An error abandons the whole map, so nobody sees a half-read
        // object.
        TiledObject& object = map.Objects.emplace_back();
        object.Id = Number<int>(node, "id");
        if (!objectIds.insert(object.Id).second)
            throw FormatException("its id is used twice");
        if (node.attribute("rotation").as_float() != 0)
            throw FormatException("objects cannot be rotated");
        object.Name = node.attribute("name").value();
        // In a map 10 tiles high with tiles of 16 pixels, a y of 32 becomes 10 - 32 / 16 = 8.
        object.Position = {Number<float>(node, "x") / side,
                           static_cast<float>(map.Height) - Number<float>(node, "y") / side};
        object.Properties = PropertiesOf(node);

        if (node.attribute("gid"))
        {
            // The full number is kept beside the lookup, which drops the turn bits that FlipX
            // needs.
            const auto number = Number<std::uint32_t>(node, "gid");
            object.Tile = TileNumbered(number);
            object.FlipX = (number & FlippedSideways) != 0;
            object.Size = Vector2{Number<float>(node, "width"), Number<float>(node, "height")} / side;
            return;
        }
        if (!node.child("polyline"))
            throw FormatException("an object must be a tile or a polyline");
        for (const std::string_view point : Split(node.child("polyline").attribute("points").value(), ' '))
        {
            const std::vector<std::string_view> parts = Split(point, ',');
            if (parts.size() != 2)
                throw FormatException(fmt::format("\"{}\" is not a point", point));
            // Points are offsets from the object's origin, so y only changes its sign here and the
            // map's height plays no part. With tiles of 16 pixels and an object at (2, 8), the
            // point "16,32" becomes (3, 6).
            const Vector2 pixels{NumberIn<float>(parts[0], "x"), -NumberIn<float>(parts[1], "y")};
            object.Points.push_back(object.Position + pixels / side);
        }
    }

    TiledMap map;
    // Keyed by firstgid plus the tile's own id.
    std::map<std::uint32_t, std::shared_ptr<const TiledTile>> tiles;
    // Shared by all object layers, because a TiledLink names its target by the id alone.
    std::set<int> objectIds;
};

} // namespace

TiledMap TiledMap::Read(const std::string& file)
{
    return MapReader().Read(file);
}

} // namespace Verdalis
