/*
 * Runs the hero into thorns, water and a bottomless gap, and checks what it costs him and where he
 * ends up. The tests hold the right key until a hit shows in his health or state, then compare his
 * feet with the safe footing that the level manager remembers. That footing has to lie on firm
 * floor, away from edges, thorns and moving platforms, or being put back would lead straight to
 * the next hit.
 */
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/level/moving_platform.hpp"
#include "tests/kits/platformer/tiny_level.hpp"

#include <gtest/gtest.h>

namespace Kits
{
namespace
{

// The hero starts at 1.5 and the floor ends at 8. The thorns' rim at 8 and 13, beside them, is no safe ground.
const TinyRoom ThornPit{{"#                  #", //
                         "#                  #", //
                         "#                  #", //
                         "#0                 #", //
                         "########^^^^^#######", //
                         "####################"}};

int Lives(TinyLevel& level)
{
    return level.The<GameManager>().CurrentLives;
}

TEST(Hazards, CostOneHitAndPutTheHeroBackOnSafeGroundUntilHisHealthRunsOut)
{
    TinyLevel level({ThornPit});
    const LevelManager& manager = level.The<LevelManager>();
    // A hit costs 5 of the 30 health, so these are the values after the first five hits; the
    // sixth, after the loop, kills.
    for (const int health : {25, 20, 15, 10, 5})
    {
        SCOPED_TRACE(health);
        level.Hands.Hold(Key::Right);
        // In the first pass this waits for health below 25 + 5 = 30, which is the first hit.
        ASSERT_TRUE(level.RunUntil([&] { return level.HeroHealth().CurrentHealth < health + 5; }, 3));
        level.Hands.Release(Key::Right);
        EXPECT_EQ(level.HeroHealth().CurrentHealth, health);
        // On the floor, but neither on its brink nor beside the thorns.
        const Vector2 safe = level.Feet();
        EXPECT_EQ(manager.SafeFooting(), safe);
        EXPECT_EQ(safe.y, 2);
        EXPECT_GT(safe.x, 4);
        // The floor ends at 8, so this bound is 6.725: a whole unit of floor next to the thorns
        // does not count as safe.
        EXPECT_LT(safe.x, 8 - 1 - 0.275f);
        EXPECT_EQ(level.Hero().State().Velocity, Vector2{});
        // He stays where he was put, neither bounced nor taking more hits.
        level.RunFor(1.5);
        EXPECT_EQ(level.Feet(), safe);
        EXPECT_EQ(level.HeroHealth().CurrentHealth, health);
        EXPECT_EQ(Lives(level), 3);
    }

    level.Hands.Hold(Key::Right);
    ASSERT_TRUE(level.RunUntil([&] { return level.Hero().IsDead(); }, 3));
    level.Hands.Release(Key::Right);
    EXPECT_EQ(Lives(level), 2);
    level.RunFor(1.2);
    // Unlike a hit, a death sends him to the start of the level with full health, and the
    // remembered footing moves there too.
    EXPECT_EQ(level.Feet(), (Vector2{1.5f, 2}));
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 30);
    EXPECT_EQ(manager.SafeFooting(), level.Feet());
}

TEST(Hazards, SplashWhereTheyAreTouchedAndNotWhereTheHeroIsPut)
{
    TinyRoom room = ThornPit;
    // The thorns give way to an open pit from x = 8 to 13, whose bottom is the row below at y = 1.
    room.Rows[4] = "########     #######";
    // Centred at 1.2 and 0.4 high, the water reaches from y = 1 to 1.4, well below the floor's top
    // at 2, so the hero has to drop in to touch it.
    room.Children = R"({"Name": "Water", "Position": [10.5, 1.2], "Components": {
        "BoxCollider2D": {"IsTrigger": true, "Size": [5, 0.4]},
        "DamageOnTouch": {"Damage": 5, "SendsBack": true, "Touched": {"Effect": "/Splash"}}}},)";
    TinyLevel level({room}, {.Objects = R"({"Name": "Splash"},)"});
    level.Hands.Hold(Key::Right);
    ASSERT_TRUE(level.RunUntil([&] { return level.HeroHealth().CurrentHealth < 30; }, 3));
    level.Hands.Release(Key::Right);

    std::vector<Vector2> splashes;
    for (const Ref<SceneObject>& object : level.Scenes().AllObjects())
    {
        if (object->Name().starts_with("Splash") && object->Parent() == nullptr)
            splashes.push_back(object->GetTransform().Position().XY());
    }
    // One is the object from the scene and the other the copy left by the touch. A further splash
    // where the hero is put back would make three.
    ASSERT_EQ(splashes.size(), 2u);
    EXPECT_GT(std::max(splashes[0].x, splashes[1].x), 8);
    EXPECT_LT(std::max(splashes[0].y, splashes[1].y), 2);
    EXPECT_LT(level.Feet().x, 7);
}

TEST(Hazards, InAMomentOfSafetyPutTheHeroBackForNothing)
{
    TinyLevel level({ThornPit});
    level.HoldFor(Key::Right, 0.5);
    // The hit is dealt during the run, so that he reaches the thorns while still protected by it;
    // only this 1 point may be missing afterwards.
    level.HeroHealth().Damage(1);
    level.Hands.Hold(Key::Right);
    ASSERT_TRUE(level.RunUntil([&] { return level.Hero().State().StunLeft > 0; }, 1));
    level.Hands.Release(Key::Right);
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 29);
    EXPECT_LT(level.Feet().x, 7);
}

TEST(Hazards, AFallOutOfTheLevelCostsAHitAndPutsTheHeroBack)
{
    TinyLevel level({{{"#0                 #", //
                       "########     #######"}}});
    level.Hands.Hold(Key::Right);
    ASSERT_TRUE(level.RunUntil([&] { return level.HeroHealth().CurrentHealth < 30; }, 3));
    level.Hands.Release(Key::Right);
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 30 - level.The<LevelManager>().FallDamage);
    EXPECT_EQ(level.The<LevelManager>().SafeFooting(), level.Feet());
    EXPECT_EQ(level.Feet().y, 1);
    EXPECT_GT(level.Feet().x, 4);
    // Here the bound is 7.325, nearer the edge than beside thorns, because a bare brink needs less
    // distance.
    EXPECT_LT(level.Feet().x, 8 - 0.4f - 0.275f);
    EXPECT_EQ(Lives(level), 3);
}

TEST(Hazards, AMovingPlatformIsNoSafeGround)
{
    // A ferry from the left floor towards the right one, over thorns; the hero steps off it into them.
    TinyRoom room = ThornPit;
    room.Children = R"({"Name": "Ferry", "Layer": "Ground", "Position": [9.5, 3], "Components": {
        "BoxCollider2D": {"Offset": [0, -0.25], "Size": [2.5, 0.5], "OneWay": true},
        "MovingPlatform": {"Points": [[0, 0], [2, 0]], "Speed": 2}}},)";
    TinyLevel level({room});
    level.Hero().GetTransform().SetPosition({3.5f, 2});
    level.RunFor(0.5);
    const Vector2 safe = *level.The<LevelManager>().SafeFooting();

    // The ferry's top is at y = 3, so he drops onto it from just above and rides over the thorns
    // for a second.
    level.Hero().GetTransform().SetPosition({10, 3.1f});
    level.RunFor(1);
    ASSERT_TRUE(level.Hero().State().Grounded);
    EXPECT_EQ(*level.The<LevelManager>().SafeFooting(), safe);
    level.Named("Ferry").SetActive(false);
    ASSERT_TRUE(level.RunUntil([&] { return level.HeroHealth().CurrentHealth < 30; }, 2));
    EXPECT_EQ(level.Feet(), safe);
}

} // namespace
} // namespace Kits
