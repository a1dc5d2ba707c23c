/*
 * Sets the hero and monsters against each other in small drawn rooms and checks hits, safety after
 * a hit, weapons and the way monsters roam. A test builds a level from rows of text, gives input
 * or moves the hero, lets frames pass and then reads health and positions. The monsters get their
 * behaviour from the JSON fragments below. Expected figures depend on the times run and the places
 * chosen, so a change to one can call for new values in the others.
 */
#include "kits/platformer/combat/character_handle_weapon.hpp"
#include "kits/platformer/combat/projectile.hpp"
#include "tests/kits/platformer/tiny_level.hpp"

#include <gtest/gtest.h>

namespace Kits
{
namespace
{

// Has no brain, so this monster stays where it is put.
constexpr std::string_view Still = R"("CharacterWalk": {})";
constexpr std::string_view Walker = R"("CharacterWalk": {"Rules": {"Speed": 1.5}}, "WalkerBrain": {"Range": 20})";
constexpr std::string_view Hopper = R"("CharacterWalk": {"Rules": {"Speed": 2.2}},
    "CharacterJump": {"Rules": {"Height": 1.4}}, "HopperBrain": {"Range": 20})";
constexpr std::string_view Flyer = R"("CharacterFly": {}, "FlyerBrain": {"Range": 2})";

// Drawn from the top, with cells 1 wide and high. The floor's top is at y 1 and the ledge, from x
// 9 to 16, has its top at y 2; the hero starts in the third column.
TinyRoom Arena(std::string children)
{
    return {{"#               ", //
             "#               ", //
             "#               ", //
             "#               ", //
             "# 0      #######", //
             "################"},
            {},
            std::move(children)};
}

Health& HealthOf(TinyLevel& level, std::string_view name)
{
    return *level.Named(name).GetComponent<Health>();
}

TEST(Damage, AHitKnocksBackAndGivesAMomentOfSafety)
{
    TinyLevel level({Arena(Monster({5.5f, 1}, Still))});
    level.Hands.Hold(Key::Right);
    ASSERT_TRUE(level.RunUntil([&] { return level.HeroHealth().CurrentHealth < 30; }));
    const Vector2 hitAt = level.Feet();
    level.RunFor(0.2);
    // Right is still held, so the knock has to overcome the hero's own walking.
    EXPECT_LT(level.Feet().x, hitAt.x - 0.7f);
    EXPECT_GT(level.Feet().y, hitAt.y);

    level.Hands.Release(Key::Right);
    level.RunFor(0.3);
    level.Hero().GetTransform().SetPosition({5.5f, 1});
    // By the end of this, 0.2 + 0.3 + 0.4 = 0.9 has passed since the hit and he is still safe,
    // though inside the monster. After another 0.2, at 1.1, he has been hurt again.
    level.RunFor(0.4);
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 20);
    level.RunFor(0.2);
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 10);
}

TEST(Damage, ATouchCostsOneHitHoweverLongItLasts)
{
    // This one does not knock back, so the hero stays in its touch; from 1.6 to 2.4 he is not.
    TinyLevel level({Arena(R"({"Name": "Monster", "Layer": "Enemies", "Position": [3, 1], "Components": {
        "BoxCollider2D": {"Offset": [0, 0.35], "Size": [0.7, 0.7]}, "Health": {}, "Character": {}, "CharacterWalk": {},
        "DamageOnTouch": {"Damage": 10, "Knockback": [0, 0]}}},)")});
    level.Hero().GetTransform().SetPosition({3, 1});
    level.RunFor(3);
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 20);

    level.HoldFor(Key::Left, 0.3);
    level.RunFor(0.5);
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 20);
    // Back in its touch after having left it, which counts as a new touch and costs another 10.
    level.Hero().GetTransform().SetPosition({3.2f, 1});
    level.RunFor(0.1);
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 10);
}

TEST(Damage, WaterKillsEvenInAMomentOfSafetyAndSplashesOnce)
{
    TinyLevel level({Arena(R"({"Position": [4.5, 1], "Components": {"BoxCollider2D": {"IsTrigger": true},
                              "DamageOnTouch": {"Lethal": true, "Touched": {"Effect": "/Splash"}}}},)")},
                    {.Objects = R"({"Name": "Splash"},)"});
    // Counted before the touch, so that a second splash would show as one object too many.
    const std::size_t objects = level.Scenes().AllObjects().size();
    // Starts the moment of safety that the water has to ignore.
    level.HeroHealth().Damage(1);
    level.HoldFor(Key::Right, 0.8);

    EXPECT_TRUE(level.Hero().IsDead());
    EXPECT_EQ(level.Scenes().AllObjects().size(), objects + 1);
}

TEST(Weapons, ShotsKillAMonsterWhichStopsHurtingAndIsRemoved)
{
    TinyLevel level({Arena(Monster({6.5f, 1}, Still))});
    const Ref<Character> monster = level.Named("Monster").GetComponent<Character>();
    level.Hands.Press(Key::X);
    level.Hands.Press(Key::X);
    level.RunFor(1);
    EXPECT_EQ(HealthOf(level, "Monster").CurrentHealth, 5);

    level.Hands.Press(Key::X);
    // First the monster is switched off but still there, and the hero placed on it must not be
    // hurt; within the next second it is removed, and monster reads as empty.
    ASSERT_TRUE(level.RunUntil([&] { return !monster->IsActiveAndEnabled(); }, 1));
    level.Hero().GetTransform().SetPosition({6.5f, 1});
    level.RunFor(1);
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 30);
    EXPECT_FALSE(monster);
    // Inactive ones are included, so shots that were only switched off would be found too.
    EXPECT_FALSE(level.Scenes().FindComponent<Projectile>(Include::Inactive));
}

TEST(Weapons, CanBeForbiddenAndChangedAndNeverShootThroughAWall)
{
    // The wall stands in column 2, between the hero in column 1 and the monster at 3.5. Walking
    // right first presses him against it, so the shots start as close to the wall as he can get.
    TinyLevel level({{{"#     #", "#0#   #", "#######"}, {}, Monster({3.5f, 1}, Still)}});
    level.HoldFor(Key::Right, 0.3);
    level.HoldFor(Key::X, 1);
    EXPECT_EQ(HealthOf(level, "Monster").CurrentHealth, 10);

    auto& hands = *level.Hero().GetComponent<CharacterHandleWeapon>();
    level.AddFile("resources/Cannon.json", R"({"Components": {"ProjectileWeapon": {"Shot": "@Shot", "Damage": 9}}})");
    hands.ChangeWeapon(level.Scenes().LoadTemplate("Cannon")->GetComponent<ProjectileWeapon>(), "2");
    hands.PermitAbility(false);
    // Puts him on the monster's side, facing left toward it with nothing between them, so only the
    // forbidden ability holds back the shots.
    level.Hero().RespawnAt({5.5f, 1}, -1);
    level.HoldFor(Key::X, 1);
    level.RunFrames();
    EXPECT_EQ(HealthOf(level, "Monster").CurrentHealth, 10);

    hands.PermitAbility(true);
    level.Hands.Press(Key::X);
    level.RunFor(0.5);
    EXPECT_EQ(HealthOf(level, "Monster").CurrentHealth, 1);
    // One is left: the new weapon replaced the first instead of joining it.
    EXPECT_EQ(level.Scenes().FindComponents<ProjectileWeapon>().size(), 1u);
}

TEST(Monsters, EachKindRoamsItsOwnWayAndKeepsToItsLedgeAndRoom)
{
    struct Case
    {
        std::string_view Kind;
        Vector2 Start;
        // Bounds for the height covered while roaming: none at all for a walker, about the jump
        // height of 1.4 for a hopper.
        float LeastRise;
        float MostRise;
    };
    for (const Case& each :
         {Case{Walker, {12, 2}, 0, 0}, {Hopper, {12, 2}, 1.3f, 1.6f}, {Flyer, {14.5f, 3.5f}, 0.8f, 1.3f}})
    {
        SCOPED_TRACE(each.Kind);
        // The second room joins at x 16 with its floor level with the ledge, so no wall or drop
        // stops a monster there; it has to turn by itself.
        TinyLevel level({Arena(Monster(each.Start, each.Kind)), {{"    ", "    ", "####", "####"}, {16, 0}}});
        const Character& monster = *level.Named("Monster").GetComponent<Character>();
        // Lets it settle into its round before measuring. The 1200 frames after that are 20 s.
        level.RunFor(10);
        Rect roamed{monster.State().Position.x, monster.State().Position.y};
        for (int frame = 0; frame < 1200; ++frame)
        {
            level.RunFrames();
            roamed = Enclosing(roamed, {monster.State().Position.x, monster.State().Position.y});
        }
        EXPECT_GT(roamed.width, 3);
        EXPECT_GT(roamed.x, 9);
        EXPECT_LT(roamed.Max().x, 16);
        EXPECT_GE(roamed.height, each.LeastRise);
        EXPECT_LE(roamed.height, each.MostRise);
    }
}

TEST(Monsters, OfEachKindHurtOneWhoStandsStillBesideThemOnceAndKeepClearOfHim)
{
    // Each one's round runs through where the hero stands, at the arena's left wall; he waits there for 20 s, or
    // steps once toward it after the first hit, or keeps shooting. A flyer's round lies at the height of his chest.
    constexpr std::string_view LowFlyer = R"("CharacterFly": {}, "FlyerBrain": {"Range": 3, "WaveHeight": 0.3})";
    struct Case
    {
        const char* Name;
        std::string_view Kind;
        Vector2 Start;
        bool StepsToward = false;
        bool Shoots = false;
    };
    for (const Case& each : {Case{"walker", Walker, {6, 1}}, Case{"walker, stepped toward", Walker, {6, 1}, true},
                             Case{"walker, shot", Walker, {6, 1}, false, true}, Case{"hopper", Hopper, {6, 1}},
                             Case{"hopper, stepped toward", Hopper, {6, 1}, true}, Case{"flyer", LowFlyer, {4.5f, 1}},
                             Case{"flyer, stepped toward", LowFlyer, {4.5f, 1}, true}})
    {
        SCOPED_TRACE(each.Name);
        TinyLevel level({Arena(Monster(each.Start, each.Kind))});
        level.Hero().RespawnAt({1.8f, 1}, 1);
        const Health& health = level.HeroHealth();
        if (each.Shoots)
            level.Hands.Hold(Key::X);
        int hits = 0;
        int last = health.CurrentHealth;
        for (int frame = 0; frame < 20 * 60 && !level.Hero().IsDead(); ++frame)
        {
            level.RunFrames();
            if (health.CurrentHealth == last)
                continue;
            last = health.CurrentHealth;
            if (++hits == 1 && each.StepsToward)
            {
                level.RunFor(0.6);
                level.HoldFor(Key::Right, 0.12);
            }
        }
        level.Hands.Release(Key::X);
        // With shooting, the monster may die before it arrives, so no hit is required. Stepping
        // toward it may cost one hit more, since he walks into its way himself.
        EXPECT_GE(hits, each.Shoots ? 0 : 1) << "Its round does not reach him, so the test shows nothing";
        EXPECT_LE(hits, each.StepsToward ? 2 : 1);
        EXPECT_FALSE(level.Hero().IsDead());
        if (each.Shoots)
        {
            EXPECT_FALSE(level.Scenes().Find("Monster")) << "The shots did not kill it";
        }
    }
}

TEST(Monsters, WhoHaveHurtAHeroComeForHimAgainOnceHeHasMovedOn)
{
    TinyLevel level({Arena(Monster({6, 1}, Walker))});
    level.Hero().RespawnAt({1.8f, 1}, 1);
    ASSERT_TRUE(level.RunUntil([&] { return level.HeroHealth().CurrentHealth == 20; }, 10));
    level.RunFor(1);
    level.HoldFor(Key::Right, 0.5);
    EXPECT_TRUE(level.RunUntil([&] { return level.HeroHealth().CurrentHealth == 10; }, 10));
}

TEST(Damage, AKnockBackNeverThrowsTheHeroOffTheLedgeHeStandsOn)
{
    // He stands at the right end of a block 2 high, and the monster touches his left side; a fence keeps the one
    // pushed toward the block's left end from walking off it.
    for (const float facing : {1.0f, -1.0f})
    {
        SCOPED_TRACE(facing);
        // The block runs from x 3 to 7 with its top at y 3. For facing 1 he stands at 6.7 with the
        // monster at 6.2, so the knock drives him toward the edge 0.3 away; for -1 the places are
        // mirrored, 3.3 and 3.8.
        const float heroX = facing > 0 ? 6.7f : 3.3f;
        TinyLevel level({{{"#         #", //
                           "#         #", //
                           "#  ####   #", //
                           "#0 ####   #", //
                           "###########"},
                          {},
                          Monster({heroX - facing * 0.5f, 3}, Still)}});
        level.Hero().RespawnAt({heroX, 3}, 1);
        ASSERT_TRUE(level.RunUntil([&] { return level.HeroHealth().CurrentHealth == 20; }, 1));
        const float hitAt = level.Feet().x;
        level.RunFor(1.5);
        EXPECT_EQ(level.Feet().y, 3);
        EXPECT_TRUE(level.Hero().State().Grounded);
        EXPECT_NE(level.Feet().x, hitAt) << "It was not knocked back at all";
    }
}

TEST(Monsters, OfAnotherRoomRestLiveAndOutOfReachUntilThePlayerComes)
{
    // Positions count from the room's own corner: the second room starts at x 4, so the monster's
    // 4 becomes 8 in the level.
    TinyLevel level(
        {{{"#   ", "# 0 ", "####"}}, {{"       #", "       #", "########"}, {4, 0}, Monster({4, 1}, Walker)}});
    const Character& monster = *level.Named("Monster").GetComponent<Character>();
    // Two seconds of shots toward the other room, which must neither wake nor harm the monster.
    level.HoldFor(Key::X, 2);
    EXPECT_EQ(monster.GetTransform().Position(), Vector3(8, 1));
    EXPECT_TRUE(monster.IsActiveAndEnabled());
    EXPECT_EQ(HealthOf(level, "Monster").CurrentHealth, 10);

    level.HoldFor(Key::Right, 0.5);
    level.RunFor(0.5);
    // It rested at 8, so it has set off since the hero came in.
    EXPECT_GT(monster.State().Position.x, 8.5f);
    EXPECT_EQ(monster.State().Position.y, 1);
}

} // namespace
} // namespace Kits
