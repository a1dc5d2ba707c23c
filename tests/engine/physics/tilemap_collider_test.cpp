/*
 * Loads a small tilemap from JSON and checks overlaps, rays and collected solids against its
 * cells, then checks a collider that has no tilemap. Cells are listed from the top row down; 0 is
 * empty and other numbers count the tiles from 1.
 */
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/tilemap_collider_2d.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

TEST(TilemapCollider, IsItsCellsAndNotTheGapsBetweenThem)
{
    Testing::TestWorld world;
    world.LoadObjects(
        R"([{"Layer": "Ground", "Position": [-10, 20], "Components": {"TilemapCollider2D": {}, "Tilemap": {
        "Tiles": [{"Collision": "Solid"}, {"Collision": "OneWay"}, {}], "Columns": 4,
        "Cells": [0, 2, 2, 1,
                  0, 3, 0, 0,
                  1, 1, 0, 1]}}}])");
    auto& collider = world.The<TilemapCollider2D>();
    const Physics2D& physics = world.Get<Physics2D>();

    EXPECT_TRUE(collider.Overlaps({-9.5f, 20.9f, 0.2f, 0.2f}));
    // This area fills the middle row exactly, where the one tile has no collision. Touching the
    // rows above and below is no overlap.
    EXPECT_FALSE(collider.Overlaps({-10, 21, 4, 1}));
    EXPECT_FALSE(collider.Overlaps({-8, 19, 1, 2}));

    EXPECT_FLOAT_EQ(physics.Raycast({-8.5f, 30}, {0, -1}, 50, LayerMask::All()).value().Point.y, 23);
    // The ray passes sideways through the two one-way cells of the top row and stops at the solid
    // one in the fourth column, at -10 + 3.
    EXPECT_FLOAT_EQ(physics.Raycast({-20, 22.5f}, {1, 0}, 50, LayerMask::All()).value().Point.x, -7);
    EXPECT_FALSE(physics.Raycast({-7.5f, 0}, {0, 1}, 50, LayerMask::All()));

    std::vector<Solid> solids;
    collider.CollectSolids({-1e20f, -1e20f, 2e20f, 2e20f}, solids);
    // Six cells collide, but neighbours of the same kind in a row are joined: two solids from the
    // top row and two from the bottom one.
    EXPECT_EQ(solids.size(), 4u);
}

TEST(TilemapCollider, WithoutATilemapIsAnErrorAndStopsNothing)
{
    Testing::TestWorld world;
    const auto collider = world.Spawn<TilemapCollider2D>("Floor");

    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Floor")));
    EXPECT_FALSE(collider->Overlaps({-1, -1, 2, 2}));
}

} // namespace
} // namespace Vessa
