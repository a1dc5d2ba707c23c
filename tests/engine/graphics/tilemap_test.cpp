/*
 * Checks how a tilemap reads its cells and how it looks at awkward sizes and camera positions.
 * Field builds a map larger than the view, so that background can only show through a fault
 * between tiles. The tests then compare whole captures, by their extremes or row against row, and
 * not just a few points.
 */
#include "engine/graphics/tilemap.hpp"
#include "tests/engine/graphics/picture_world.hpp"

#include <fmt/ranges.h>

namespace Vessa
{
namespace
{

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Forty cells a side around the origin, all of one sprite.
std::string Field(std::string_view sprite, std::string_view color)
{
    // The vector prints as a JSON array. Cell numbers count from 1, with 0 for empty, so a 1 means
    // the first tile.
    return fmt::format(R"({{"Position": [-20.3, -20], "Components": {{"Tilemap":
        {{"Tiles": [{{"Sprite": "{}"}}], "Color": "{}", "Columns": 40, "Cells": {}}}}}}})",
                       sprite, color, std::vector(40 * 40, 1));
}

TEST(Tilemap, CellsAreWrittenFromTheTopAndCountedFromTheBottom)
{
    PictureWorld world;
    // The upper row is 0, 0, 2 and the lower 1, 0, 0. Tile 1 is therefore at (0, 0) and tile 2 at
    // (2, 1). The second tile has no sprite: it collides but lights no pixels.
    world.Show(R"({"Position": [1, 1], "Components": {"Tilemap": {"Columns": 3, "Cells": [0, 0, 2, 1, 0, 0],
        "Tiles": [{"Sprite": "white", "Collision": "Solid"}, {"Collision": "OneWay"}]}}})");
    const Tilemap& map = world.The<Tilemap>();
    EXPECT_EQ(map.CollisionAt(0, 0), TileCollision::Solid);
    EXPECT_EQ(map.CollisionAt(2, 1), TileCollision::OneWay);
    // An empty cell and cells outside the map on all four sides give None.
    for (const auto& [x, y] : {std::pair{1, 0}, {3, 1}, {-1, 0}, {0, 2}, {0, -1}})
        EXPECT_EQ(map.CollisionAt(x, y), TileCollision::None);
    EXPECT_EQ(LitArea(world.Capture()), (PixelRect{110, 60, 120, 70}));
}

// The tiles are translucent, so that an overlap shows as well as a gap.
TEST(Tilemap, HasNoSeamsAtAnySize)
{
    PictureWorld world;
    world.Show(Field("white", "#ffffff80"));
    for (const int height : {7, 93, 100, 127, 333})
    {
        world.SetScreenSize(height * 3 / 2, height);
        world.Named("Camera").GetTransform().SetPosition({0.013f * static_cast<float>(height), -0.37f});
        const Bitmap picture = world.Capture();
        const auto [darkest, lightest] = std::ranges::minmax(picture.Pixels());
        // Half-transparent white over black gives 128. A gap would be darker, and two tiles on one
        // pixel would come to about 192.
        EXPECT_NEAR(darkest & 0xff, 128, 2) << height;
        EXPECT_NEAR(lightest & 0xff, 128, 2) << height;
    }
}

TEST(Tilemap, ScrollsAsOnePicture)
{
    PictureWorld world;
    world.SetScreenSize(200, 127);
    world.Show(Field("flag", "#fff"));
    const Bitmap before = world.Capture();
    for (float x = 0.03f; x < 1.5f; x += 0.11f)
    {
        world.Named("Camera").GetTransform().SetPosition({x, 0});
        const Bitmap after = world.Capture();
        // 127 rows over 10 units make 12.7 pixels to a unit. The map must move by whole pixels: at
        // x = 0.14 that is 1.778, so 2, and each column must equal the one 2 further right in the
        // first picture.
        const long shift = std::lround(x * 12.7f);
        EXPECT_TRUE(std::equal(after.Row(66), after.Row(66) + 200 - shift, before.Row(66) + shift)) << x;
    }
}

TEST(Tilemap, BadCellsAreReportedAndEmpty)
{
    PictureWorld world;
    world.Show(R"({"Name": "Ground", "Components": {"Tilemap": {"Columns": 2, "Cells": [7, -1, 0]}}})");
    // Three cells do not fill rows of two, and 7 names no tile. Exactly these two errors are
    // expected, so the -1 adds none of its own.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Ground: 3 cells"), HasSubstr("no tile 7")));
    EXPECT_TRUE(LitArea(world.Capture()).IsEmpty());
}

} // namespace
} // namespace Vessa
