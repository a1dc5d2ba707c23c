/*
 * Derives the look and the collisions of one room from the materials painted in its cells. Objects
 * hands a chooser per layer to AddTilemap, which asks it for the sprite of each cell, and then
 * adds triggers and fences; Scatter is a separate pass for small scenery. Materials are read
 * through At, which reaches into neighbouring rooms and settles what lies beyond the world. The
 * neighbours should therefore be in the Terrain before Objects or Scatter runs, or their side
 * counts as the world's end.
 */
#include "game/world/room_terrain.hpp"

#include "game/world/sorting_orders.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Verdalis
{
namespace
{

/// The sides of a ground tile that are open to the air, as its name sums them.
constexpr int OpenTop = 1;
constexpr int OpenRight = 2;
constexpr int OpenBottom = 4;
constexpr int OpenLeft = 8;

/// One cell in so many gets each of the two variants, each of the three tufts, and a piece of scenery.
constexpr unsigned VariantOdds = 14;
constexpr unsigned TuftOdds = 5;
constexpr unsigned ScatterOdds = 2;
/// Cells from one piece of scattered scenery to the next, at least.
constexpr int ScatterSpacing = 3;

/// Units: thorns and water are felt in the lower part of their cell, and not at the very ends of a stretch.
constexpr float TriggerHeight = 0.4f;
constexpr float TriggerInset = 0.1f;

/// What a roll is for, so that the rolls of one cell have nothing to do with each other.
enum Salt : unsigned
{
    Variant,
    Tuft,
    Presence,
    Choice,
    Side,
};

/// Another sprite from the folder of a tile's own.
std::string Sibling(const TiledTile& tile, std::string_view name)
{
    return tile.Sprite.substr(0, tile.Sprite.rfind('/') + 1).append(name);
}

// The object sits at the middle of the box, so the collider needs no offset.
Json BoxAt(const Rect& box)
{
    return {{"Position", {box.Center().x, box.Center().y}},
            {"Components", {{"BoxCollider2D", {{"Size", {box.width, box.height}}}}}}};
}

/// Calls the visitor with the start and the length of each stretch of the numbers below `count` that pass the test.
template <class Test, class Visitor>
void VisitStretches(int count, Test passes, Visitor visit)
{
    // With a count of 5 and only 0, 1 and 3 passing, the visitor gets (0, 2) and (3, 1).
    for (int start = 0; start < count; ++start)
    {
        int end = start;
        while (end < count && passes(end))
            ++end;
        if (end > start)
            visit(static_cast<float>(start), static_cast<float>(end - start));
        // The number at the end has failed already, so the loop's increment may step over it.
        start = end;
    }
}

} // namespace

// The terrain is kept by reference and must outlive this object; the place is copied.
RoomTerrain::RoomTerrain(const Terrain& terrain, const CellRect& place) : terrain(terrain), place(place) {}

const TiledTile* RoomTerrain::At(Material material, int x, int y) const
{
    // Where the world ends, the room's outermost cells are taken to go on.
    if (!place.Contains(place.X + x, place.Y + y) && !terrain.HasRoomAt(place.X + x, place.Y + y))
    {
        // A room 20 wide at the right end of the world answers for x = 20 with x = 19, so ground
        // that touches the end gets no open side there.
        x = std::clamp(x, 0, place.Width - 1);
        y = std::clamp(y, 0, place.Height - 1);
    }
    // Unless a back wall shows a way down, the sky of a room below is no reason to give the ground an underside.
    if (y < 0 && material == Material::Ground && !terrain.At(Material::Wall, place.X + x, place.Y + y))
        y = 0;
    return terrain.At(material, place.X + x, place.Y + y);
}

bool RoomTerrain::IsClear(int x, int y) const
{
    // Ledges and walls do not count here; Scatter tests for them itself.
    return !IsGround(x, y) && !At(Material::Hazard, x, y) && !At(Material::Water, x, y);
}

unsigned RoomTerrain::Roll(int x, int y, unsigned salt, unsigned sides) const
{
    // World coordinates go in, so a cell keeps its roll when its surroundings change, but not when
    // its room is moved. Unsigned arithmetic wraps, which makes negative coordinates usable. The
    // result is below the number of sides, which must not be 0.
    std::uint32_t bits = static_cast<std::uint32_t>(place.X + x) * 0x9e37'79b1u +
                         static_cast<std::uint32_t>(place.Y + y) * 0x85eb'ca77u + salt * 0xc2b2'ae3du;
    bits = (bits ^ (bits >> 15)) * 0x2c1b'3c6du;
    bits = (bits ^ (bits >> 12)) * 0x297a'2d39u;
    return (bits ^ (bits >> 15)) % sides;
}

std::string RoomTerrain::GroundSprite(int x, int y) const
{
    const TiledTile* tile = At(Material::Ground, x, y);
    if (!tile)
        return {};
    // Ground open at the top and the left sums to 1 + 8 = 9 and uses "ground_9".
    const int open = (IsGround(x, y + 1) ? 0 : OpenTop) + (IsGround(x + 1, y) ? 0 : OpenRight) +
                     (IsGround(x, y - 1) ? 0 : OpenBottom) + (IsGround(x - 1, y) ? 0 : OpenLeft);
    // Only the sums 0 and 1 have variants. The others get a roll of 14, which is neither 0 nor 1
    // and leaves the suffix empty.
    const unsigned roll = open <= OpenTop ? Roll(x, y, Variant, VariantOdds) : VariantOdds;
    return Sibling(*tile, fmt::format("ground_{}{}", open, roll == 0 ? "_b" : roll == 1 ? "_c" : ""));
}

std::string RoomTerrain::CornerSprite(int x, int y, int dx, int dy) const
{
    const TiledTile* tile = At(Material::Ground, x, y);
    // An inner corner: the ground goes on to both sides, but the cell diagonally between them is
    // open. With dx = 1 and dy = 1 this is "corner_tr".
    if (!tile || IsGround(x + dx, y + dy) || !IsGround(x + dx, y) || !IsGround(x, y + dy))
        return {};
    return Sibling(*tile, fmt::format("corner_{}{}", dy > 0 ? 't' : 'b', dx > 0 ? 'r' : 'l'));
}

std::string RoomTerrain::LedgeSprite(int x, int y) const
{
    const TiledTile* tile = At(Material::Ledge, x, y);
    if (!tile)
        return {};
    const bool left = At(Material::Ledge, x - 1, y) != nullptr;
    const bool right = At(Material::Ledge, x + 1, y) != nullptr;
    if (left == right)
        return Sibling(*tile, left ? "ledge_middle" : "ledge_single");
    return Sibling(*tile, left ? "ledge_right" : "ledge_left");
}

std::string RoomTerrain::TuftSprite(int x, int y) const
{
    const TiledTile* below = IsClear(x, y) ? At(Material::Ground, x, y - 1) : nullptr;
    // Of the rolls 0 to 4 the first three pick a tuft and the others leave the cell bare.
    const unsigned roll = Roll(x, y, Tuft, TuftOdds);
    return below && roll < 3 ? Sibling(*below, fmt::format("tuft_{}", "abc"[roll])) : std::string();
}

const TiledTile* RoomTerrain::Backing(Material material, int x, int y) const
{
    if (const TiledTile* own = At(material, x, y); own || !IsGround(x, y))
        return own;
    for (const int dx : {-1, 1})
    {
        for (const int dy : {-1, 1})
        {
            // A corner is round where the ground ends both sideways and up or down, and what is
            // beside it has to go on behind. Water needs only the cell at the side, since there is
            // none above its surface; other materials must fill both neighbours.
            const bool round = !IsGround(x + dx, y) && !IsGround(x, y + dy);
            const TiledTile* beside = round ? At(material, x + dx, y) : nullptr;
            if (beside && (material == Material::Water || At(material, x, y + dy)))
                return beside;
        }
    }
    return nullptr;
}

std::string RoomTerrain::WaterSprite(int x, int y) const
{
    const TiledTile* tile = Backing(Material::Water, x, y);
    // Asking Backing about the cell above makes water behind a round corner count, so that no
    // surface is drawn below it.
    return tile ? Sibling(*tile, Backing(Material::Water, x, y + 1) ? "water" : "water_top") : std::string();
}

void RoomTerrain::AddTilemap(Json& objects, std::string_view name, int sortingOrder, const Chooser& choose,
                             std::string_view collision) const
{
    std::vector<std::string> sprites;
    std::vector<int> cells;
    // Rows are written from the top down, while y counts upwards.
    for (int y = place.Height - 1; y >= 0; --y)
    {
        for (int x = 0; x < place.Width; ++x)
        {
            std::string sprite = choose(x, y);
            // A cell holds 1 plus the index of its sprite, or 0 for nothing: a, empty, b, a gives
            // 1, 0, 2, 1 with two tiles.
            const auto index = std::ranges::find(sprites, sprite) - sprites.begin();
            cells.push_back(sprite.empty() ? 0 : static_cast<int>(index) + 1);
            if (!sprite.empty() && index == std::ssize(sprites))
                sprites.push_back(std::move(sprite));
        }
    }
    if (sprites.empty())
        return;

    Json tiles = Json::array();
    for (const std::string& sprite : sprites)
        tiles.push_back({{"Sprite", sprite}, {"Collision", collision.empty() ? "None" : collision}});
    Json object = {{"Name", name}};
    object["Components"]["Tilemap"] = {
        {"Tiles", std::move(tiles)}, {"Columns", place.Width}, {"Cells", cells}, {"SortingOrder", sortingOrder}};
    if (!collision.empty())
    {
        object["Layer"] = "Ground";
        object["Components"]["TilemapCollider2D"] = Json::object();
    }
    objects.push_back(std::move(object));
}

void RoomTerrain::AddTriggers(Json& objects, Material material, std::string_view prefab) const
{
    for (int y = 0; y < place.Height; ++y)
    {
        // Only cells with none of the material above them pass, so a deep pool gets a strip along
        // its surface and not one per row.
        VisitStretches(
            place.Width, [&](int x) { return At(material, x, y) && !At(material, x, y + 1); },
            [&](float start, float length)
            {
                // A stretch of 3 cells from x = 4 gives a box from 4.1 to 6.9.
                Json trigger =
                    BoxAt({start + TriggerInset, static_cast<float>(y), length - 2 * TriggerInset, TriggerHeight});
                trigger["Template"] = prefab;
                objects.push_back(std::move(trigger));
            });
    }
}

void RoomTerrain::AddFences(Json& objects) const
{
    // The columns just outside the room. Beyond the world IsGround answers for the outermost cell
    // inside, so a fence stands only where the rim is open: with ground in rows 0 to 2 of 10 and
    // no room beyond, it starts at 3 and is 7 long.
    for (const int x : {-1, place.Width})
    {
        VisitStretches(
            place.Height, [&](int y) { return !terrain.HasRoomAt(place.X + x, place.Y + y) && !IsGround(x, y); },
            [&](float start, float length)
            {
                Json fence = BoxAt({static_cast<float>(x), start, 1, length});
                fence["Name"] = "Fence";
                fence["Layer"] = "Ground";
                objects.push_back(std::move(fence));
            });
    }
}

Json RoomTerrain::Objects() const
{
    Json objects = Json::array();
    const auto spriteOf = [](const TiledTile* tile) { return tile ? tile->Sprite : std::string(); };

    AddTilemap(objects, "Ground", SortingOrders::Ground, std::bind_front(&RoomTerrain::GroundSprite, this), "Solid");
    AddTilemap(objects, "Ledges", SortingOrders::Ground, std::bind_front(&RoomTerrain::LedgeSprite, this), "OneWay");
    // One cell can have several inner corners but holds one sprite per tile map, so each direction
    // gets a map of its own.
    for (const int dx : {-1, 1})
    {
        for (const int dy : {-1, 1})
            AddTilemap(objects, "Corners", SortingOrders::Corners,
                       [&](int x, int y) { return CornerSprite(x, y, dx, dy); });
    }
    AddTilemap(objects, "Tufts", SortingOrders::Tufts, std::bind_front(&RoomTerrain::TuftSprite, this));
    AddTilemap(objects, "Wall", SortingOrders::Wall,
               [&](int x, int y) { return spriteOf(Backing(Material::Wall, x, y)); });
    AddTilemap(objects, "Hazards", SortingOrders::Hazards,
               [&](int x, int y) { return spriteOf(At(Material::Hazard, x, y)); });
    // Water is split by cell: what goes on behind round corners is drawn behind the ground, and
    // the rest in front of it.
    AddTilemap(objects, "Shallows", SortingOrders::WaterBehindGround,
               [&](int x, int y) { return IsGround(x, y) ? WaterSprite(x, y) : std::string(); });
    AddTilemap(objects, "Sea", SortingOrders::Water,
               [&](int x, int y) { return IsGround(x, y) ? std::string() : WaterSprite(x, y); });

    AddTriggers(objects, Material::Hazard, "Prefabs/Terrain/Thorns");
    AddTriggers(objects, Material::Water, "Prefabs/Terrain/Water");
    AddFences(objects);
    return objects;
}

Json RoomTerrain::Scatter(const std::vector<std::string>& standing, const std::vector<std::string>& hanging,
                          const std::vector<Rect>& taken) const
{
    Json objects = Json::array();
    // `towardsGround` is -1 for a floor and 1 for a ceiling.
    const auto strew = [&](const std::vector<std::string>& sprites, int towardsGround, int headroom)
    {
        const auto fits = [&](int x, int y)
        {
            // Between two cells, so that there is ground under all of it.
            for (const int column : {x - 1, x})
            {
                if (!IsGround(column, y + towardsGround) || At(Material::Wall, column, y))
                    return false;
                for (int step = 0; step < headroom; ++step)
                {
                    // The steps lead away from the ground: a piece hanging at y = 8 needs 8, 7, 6
                    // and 5 clear in both columns.
                    if (!IsClear(column, y - step * towardsGround) ||
                        At(Material::Ledge, column, y - step * towardsGround))
                        return false;
                }
            }
            const Rect spot = Rect::Around({static_cast<float>(x), static_cast<float>(y) + 0.5f}, {1, 0.5f});
            return std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(spot); });
        };

        // The top and bottom rows stay bare. The test for an empty list also keeps the roll for a
        // sprite from having 0 sides.
        for (int y = 1; y < place.Height - 1 && !sprites.empty(); ++y)
        {
            for (int x = 1; x < place.Width; ++x)
            {
                if (Roll(x, y, Presence, ScatterOdds) != 0 || !fits(x, y))
                    continue;
                // Hanging pieces are placed at the upper edge of their cell, where the ceiling
                // begins.
                Json object = {{"Name", "Scatter"}, {"Position", {x, towardsGround > 0 ? y + 1 : y}}};
                object["Components"]["SpriteRenderer"] = {
                    {"Sprite", sprites[Roll(x, y, Choice, static_cast<unsigned>(sprites.size()))]},
                    {"FlipX", Roll(x, y, Side, 2) == 0},
                    {"SortingOrder", SortingOrders::Scatter}};
                objects.push_back(std::move(object));
                // With the loop's own increment, a piece at x = 4 is followed by one at 7 at the
                // earliest.
                x += ScatterSpacing - 1;
            }
        }
    };
    strew(standing, -1, 1);
    strew(hanging, 1, 4);
    return objects;
}

} // namespace Verdalis
