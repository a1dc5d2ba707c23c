/*
 * Checks the geometry beneath the colliders without a world: sweeps and rays against plain arrays
 * of solids, and the search for overlapping pairs. A sweep returns the signed distance that a box
 * can travel along one axis and the solid that stopped it, or null. The pair finder is compared
 * with a plain double loop over the same boxes.
 */
#include "engine/core/random.hpp"
#include "engine/physics/overlap_finder.hpp"
#include "engine/physics/solid.hpp"

#include <gtest/gtest.h>

namespace Vessa
{
namespace
{

TEST(Sweep, StopsAtTheNearestFaceHoweverThinTheWallAndLongTheWay)
{
    // The walls are out of order, so the first one found is not the nearest.
    const Solid walls[] = {{{50, -5, 1, 10}}, {{10, -5, 0.01f, 10}}, {{-4, -5, 1, 10}}};
    const Rect box{0, 0, 1, 1};

    // The right edge of the box is at 1 and the thin wall begins at 10, which leaves 9. To the
    // left, the wall ends at -3, so the distance there is -3.
    EXPECT_FLOAT_EQ(SweepX(walls, box, 1e6f).Distance, 9);
    EXPECT_EQ(SweepX(walls, box, 1e6f).Blocker, &walls[1]);
    EXPECT_FLOAT_EQ(SweepX(walls, box, -1e6f).Distance, -3);
    EXPECT_EQ(SweepX(walls, box, 8).Blocker, nullptr);
    EXPECT_FLOAT_EQ(SweepY(walls, box, 100).Distance, 100);
}

TEST(Sweep, SlidesOverTheJointsOfAFloorAndLeavesWhatItIsInside)
{
    const Solid floor[] = {{{900, 99, 1, 1}}, {{901, 99, 1, 1}}, {{902, 99, 1, 1}}};
    // The box lies about 0.0001 below the floor's top at 100. That must not make the joints at 901
    // and 902 block a sideways move, yet the floor must still carry the box.
    const Rect sunkByRounding{900, 99.9999f, 0.55f, 0.9f};

    EXPECT_EQ(SweepX(floor, sunkByRounding, 2).Blocker, nullptr);
    EXPECT_NE(SweepY(floor, sunkByRounding, -1).Blocker, nullptr);
    EXPECT_TRUE(IsClear(floor, sunkByRounding));

    const Rect buried{900.2f, 99.2f, 0.5f, 0.5f};
    EXPECT_FALSE(IsClear(floor, buried));
    // A solid that already holds the box does not stop it, so it can move out over the full
    // distance.
    EXPECT_FLOAT_EQ(SweepY(floor, buried, 2).Distance, 2);
}

TEST(Sweep, AOneWaySolidStopsOnlyWhatComesDownOnIt)
{
    const Solid ledge[] = {{.Box = {0, 2, 1, 1}, .OneWay = true}};

    // The ledge's top is at 3 and the box starts at 5, so it falls by 2. A box that starts at 2.9
    // is already below the top and falls through.
    EXPECT_FLOAT_EQ(SweepY(ledge, {0, 5, 1, 1}, -10).Distance, -2);
    EXPECT_EQ(SweepY(ledge, {0, 0, 1, 1}, 10).Blocker, nullptr);
    EXPECT_EQ(SweepY(ledge, {0, 2.9f, 1, 1}, -10).Blocker, nullptr);
    EXPECT_EQ(SweepX(ledge, {-3, 2, 1, 1}, 10).Blocker, nullptr);
    EXPECT_TRUE(Raycast(ledge, {0.5f, 5}, {0, -1}, 10));
    EXPECT_FALSE(Raycast(ledge, {0.5f, 0}, {0, 1}, 10));
}

TEST(Raycast, FindsTheNearestFaceWithinItsLength)
{
    const Solid solids[] = {{{6, -9, 1, 20}}, {{3, 3, 1, 2}}, {{-1, -1, 2, 2}}};

    // The direction has length 10 and is normalised to (0.6, 0.8). The ray meets x = 3 after 5
    // units at y = 4, within the second solid's 3 to 5. The third solid contains the origin and is
    // ignored.
    const auto hit = Raycast(solids, {}, {6, 8}, 100);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->Distance, 5);
    EXPECT_FLOAT_EQ(hit->Point.y, 4);
    EXPECT_EQ(hit->Normal, (Vector2{-1, 0}));

    EXPECT_FALSE(Raycast(solids, {}, {6, 8}, 4.9f));
    EXPECT_FALSE(Raycast(solids, {}, {-1, 0}, 100));
    EXPECT_FALSE(Raycast(solids, {}, {}, 100));
}

TEST(OverlapFinder, AgreesWithComparingEveryPair)
{
    // A fixed seed gives the same boxes in each run.
    Random random(7);
    // A very distant box and one that is not a number must not upset the finder.
    std::vector<Rect> boxes{{1e30f, 0, 1, 1}, {std::nanf(""), 0, 1, 1}};
    for (int i = 0; i < 400; ++i)
    {
        // One box in 25 may be up to 60 wide, to mix long boxes with small ones.
        const float longest = i % 25 == 0 ? 60 : 5;
        boxes.push_back({random.Range(-40, 40), random.Range(-40, 40), random.Range(0, longest), random.Range(0, 5)});
    }
    std::vector<OverlapFinder::Pair> expected;
    // Pairs are collected by ascending first and then second index; the comparison below demands
    // the same order from the finder.
    for (std::uint32_t first = 0; first < boxes.size(); ++first)
    {
        for (std::uint32_t second = first + 1; second < boxes.size(); ++second)
        {
            if (boxes[first].Overlaps(boxes[second]))
                expected.push_back({first, second});
        }
    }

    OverlapFinder finder;
    EXPECT_EQ(finder.Find(boxes), expected);
    EXPECT_TRUE(finder.Find({}).empty());
}

} // namespace
} // namespace Vessa
