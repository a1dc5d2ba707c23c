// What hurts the hero in the shipped world, played by keys: monsters, thorns and water.
#include "engine/physics/box_collider_2d.hpp"
#include "game/player/upgrade_manager.hpp"
#include "game/rooms/enemy_spawner.hpp"
#include "game/startup/constants.hpp"
#include "kits/platformer/characters/flyer_brain.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "kits/platformer/level/moving_platform.hpp"
#include "kits/platformer/level/room.hpp"
#include "tests/system/playthrough/controls.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Verdalis::Playthrough
{
namespace
{

/// A new game, with the hero standing at that place once the game has settled.
class HurtGame
{
public:
    // Goes through the real menu and not straight to the scene, then sets the hero down at the
    // place. A failed start throws, as gtest's fatal assertions cannot be used in a constructor.
    explicit HurtGame(Vector2 feet, bool withGun = false)
    {
        world.StartInMenu();
        keys.Confirm("NewGameButton");
        if (!world.RunUntilScene(Constants::Scenes::GAME_SCENE))
            throw InvalidOperationException("The game did not start");
        world.RunFor(1.5);
        // The gun comes before the move to the place, so that the waits and the closing of the
        // panel use up no time beside the danger.
        if (withGun)
        {
            world.The<UpgradeManager>().UnlockGun();
            world.RunFor(0.5);
            keys.ClosePanel();
            world.RunFor(0.5);
        }
        // Put 0.1 above the floor, he drops onto it within the 0.3 seconds: {178, 7} starts at 7.1
        // and settles at 7, a height that some tests then compare exactly.
        Hero().GetTransform().SetPosition({feet.x, feet.y + 0.1f});
        world.RunFor(0.3);
    }

    Character& Hero() { return *world.The<LevelManager>().Player(); }
    Health& HeroHealth() { return *Hero().GetComponent<Health>(); }
    int Lives() { return world.The<GameManager>().CurrentLives; }

    Testing::GameWorld world;
    // Built on world, so it has to stay declared after it.
    Keyboard keys{world};
};

TEST(Hurt, StandingBesideAWalkerAndShootingCostsOneHitForEachTouch)
{
    // The Orchard's first walker roams around 83.3 on the floor at 7; the hero stands on either side of it.
    struct Case
    {
        const char* Name;
        float Start;
        InputAction Facing;
    };
    // The walker is right of 82.2 and left of 84.6, so the first hero faces it and the other two
    // have their backs to it.
    for (const Case& each :
         {Case{"facing it", 82.2f, InputAction::Right}, Case{"turned away", 84.6f, InputAction::Right},
          Case{"with it behind", 82.2f, InputAction::Left}})
    {
        SCOPED_TRACE(each.Name);
        HurtGame game({each.Start, 7}, true);
        const Health& health = game.HeroHealth();
        const int full = health.CurrentHealth;
        game.keys.Set(each.Facing, true);
        game.world.RunFrames();
        game.keys.Set(each.Facing, false);

        game.keys.Set(InputAction::Shoot, true);
        int touches = 0;
        int hits = 0;
        bool touching = false;
        double lastHitAt = -10;
        int last = health.CurrentHealth;
        for (int frame = 0; frame < 6 * 60; ++frame)
        {
            game.world.RunFrames();
            bool now = false;
            for (const Ref<Health>& other : game.world.Scenes().FindComponents<Health>())
            {
                const Ref<Character> monster = other->GetComponent<Character>();
                // Only an active monster whose box goes into the hero's counts; his own Health,
                // and any without a Character, are passed over.
                now = now || (monster && !monster->IsPlayer() && monster->IsActiveAndEnabled() &&
                              Penetrates(monster->Box(), game.Hero().Box()));
            }
            // Counts the frame in which contact begins, however long it then lasts. The exchange
            // runs only while something touches, so the next line is what clears the flag after
            // contact ends: yes, yes, no, yes gives 2 touches.
            touches += now && !std::exchange(touching, now) ? 1 : 0;
            touching = now;
            if (health.CurrentHealth == last)
                continue;
            ++hits;
            EXPECT_EQ(last - health.CurrentHealth, 6);
            EXPECT_GE(game.world.GetClock().Time() - lastHitAt, health.SafeTime - 0.01);
            lastHitAt = game.world.GetClock().Time();
            last = health.CurrentHealth;
        }
        game.keys.LetGo();
        // One hit is allowed with no touch seen, since boxes are compared only between frames.
        // Beyond that, hits must not outnumber touches: 3 hits in 2 touches fail.
        EXPECT_LE(hits, std::max(touches, 1));
        EXPECT_FALSE(game.Hero().IsDead());
        EXPECT_GE(health.CurrentHealth, full - 2 * 6);
    }
}

TEST(Hurt, ThornsAndWaterCostOneHitAndPutTheHeroBackOnTheGroundBeforeThem)
{
    struct Case
    {
        const char* Name;
        Vector2 Start;
        /// Where the ground before the danger ends.
        float Brink;
    };
    // The Dunes' urchins lie in a pit right of the floor that ends at 181; the Pier's walkway has a gap over the
    // water at 225.
    for (const Case& each : {Case{"urchins", {178, 7}, 181}, Case{"water", {222, 2}, 225}})
    {
        SCOPED_TRACE(each.Name);
        HurtGame game(each.Start);
        const Health& health = game.HeroHealth();
        const int full = health.CurrentHealth;
        const int lives = game.Lives();
        // The second round starts from where the first put him back, which shows that he can walk
        // into the danger again from there. With full at 30, the rounds wait for health below 30
        // and below 25, and then expect 25 and 20.
        for (int time = 1; time <= 2; ++time)
        {
            game.keys.Set(InputAction::Right, true);
            ASSERT_TRUE(game.world.RunUntil([&] { return health.CurrentHealth < full - 5 * (time - 1); }, 4));
            game.keys.Set(InputAction::Right, false);
            EXPECT_EQ(health.CurrentHealth, full - 5 * time);
            // Read with no frame in between, so he must be back by the end of the frame in which
            // the health fell.
            const Vector2 back = game.Hero().State().Position;
            EXPECT_EQ(back.y, each.Start.y);
            EXPECT_LT(back.x, each.Brink);
            EXPECT_GT(back.x, each.Brink - 4);
            game.world.RunFor(1.5);
            // The same place 1.5 seconds later means that he was set down on firm ground, and the
            // next check that no second hit followed.
            EXPECT_EQ(game.Hero().State().Position, back);
            EXPECT_EQ(health.CurrentHealth, full - 5 * time);
        }
        EXPECT_EQ(game.Lives(), lives);
    }
}

TEST(Hurt, AJumpOffTheFerryOverTheUrchinsGoesAsFarAtEveryMomentNearItsEnd)
{
    // The Dunes' ferry runs at 7 between 182.5 and 189.5, over urchins from 183 to 189, and the ledge beyond begins
    // at 191. The jump is pressed, with Right, at moments from when it is 2.5 short of its end until it is 2.5 back,
    // a tenth of a second apart. The room's monsters are all there, and none of them waits at the landing.
    for (int wait = 105; wait <= 315; wait += 6)
    {
        SCOPED_TRACE(wait);
        HurtGame game({178, 7});
        Ref<MovingPlatform> ferry;
        for (const Ref<MovingPlatform>& platform : game.world.Scenes().FindComponents<MovingPlatform>())
        {
            const Vector3 at = platform->GetTransform().Position();
            if (std::abs(at.y - 7) < 0.1f && at.x > 182 && at.x < 190)
                ferry = platform;
        }
        ASSERT_TRUE(ferry);
        // Both waits are needed: the second alone would come true at once almost anywhere on the
        // run, on the way back too. After the first, it means that the ferry has just left its
        // left end, so equal waits give equal positions.
        ASSERT_TRUE(game.world.RunUntil([&] { return ferry->GetTransform().Position().x < 182.6f; }, 20));
        ASSERT_TRUE(game.world.RunUntil([&] { return ferry->GetTransform().Position().x > 182.7f; }, 20));
        game.Hero().GetTransform().SetPosition({ferry->GetTransform().Position().x + 0.6f, 7.1f});
        game.world.RunFrames(wait);

        const float from = game.Hero().State().Position.x;
        game.keys.Set(InputAction::Jump, true);
        game.keys.Set(InputAction::Right, true);
        // He may still count as grounded on the ferry in the first frames, which would end the
        // wait for the landing before the jump.
        game.world.RunFrames(3);
        ASSERT_TRUE(game.world.RunUntil([&] { return game.Hero().State().Grounded; }, 3));
        game.keys.LetGo();
        EXPECT_EQ(game.HeroHealth().CurrentHealth, game.HeroHealth().MaximumHealth);
        EXPECT_EQ(game.Hero().State().Position.y, 7);
        // Half of the body's width of 0.55 may hang over the edge, so his middle may be as far
        // back as 190.725.
        EXPECT_GE(game.Hero().State().Position.x, 191 - 0.275f);
        EXPECT_NEAR(game.Hero().State().Position.x - from, 3.9f, 0.4f);
        // Where he landed, he may stand and look around.
        game.world.RunFor(2);
        EXPECT_EQ(game.HeroHealth().CurrentHealth, game.HeroHealth().MaximumHealth);
    }
}

TEST(Hurt, WhoeverStandsStillBesideAMonsterOfTheShippedWorldFor20SecondsLosesAtMostTwoHits)
{
    struct Case
    {
        const char* Name;
        Vector2 Feet;
    };
    for (const Case& each :
         {Case{"the Orchard's first walker", {82.2f, 7}},
          Case{"the Drain's ledge left of its first bat, at its right end", {166.6f, -21}},
          Case{"the Drain's upper floor under its first bat", {170, -23}},
          Case{"the Drain's second flag, right of its first bat", {174.3f, -22}},
          Case{"the Drain's floor under its second bat", {186, -28}},
          Case{"the Drain's ledge beside its second bat", {180.6f, -26}}, Case{"the Grotto's walker", {83.5f, -34}},
          Case{"the Grotto's ledge beside its bat", {78.4f, -26}},
          Case{"the Cliffs' ledge left of its bat", {-99.4f, 49}},
          Case{"the Cliffs' middle planks under its bat", {-97.5f, 47}},
          Case{"the Summit's ledge left of its bat", {-43.4f, 64}},
          Case{"the Summit's ledge right of its bat", {-40.6f, 65}}, Case{"the Summit's walker", {-61.5f, 62}},
          Case{"the Pier's walker", {246.5f, 2}}})
    {
        SCOPED_TRACE(each.Name);
        HurtGame game(each.Feet);
        const Health& health = game.HeroHealth();
        int hits = 0;
        int last = health.CurrentHealth;
        // Stops at a death, so that health given back afterwards is not mixed into the count.
        for (int frame = 0; frame < 20 * 60 && !game.Hero().IsDead(); ++frame)
        {
            game.world.RunFrames();
            hits += health.CurrentHealth < last ? 1 : 0;
            last = health.CurrentHealth;
        }
        EXPECT_LE(hits, 2);
        EXPECT_FALSE(game.Hero().IsDead());
        EXPECT_LT(std::abs(game.Hero().State().Position.y - each.Feet.y), 0.5f) << "He was thrown off where he stood";
    }
}

TEST(Hurt, WhoeverComesIntoTheDunesFromThePierMeetsNoMonsterAtTheWayIn)
{
    HurtGame game({211.4f, 2});
    game.keys.Set(InputAction::Left, true);
    // The walk from 211.4 must cover more than 5.4 units, or something blocked it; the second
    // stretch leaves time for a monster near by to reach him.
    game.world.RunFor(1.5);
    game.keys.Set(InputAction::Left, false);
    game.world.RunFor(1.5);
    EXPECT_EQ(game.HeroHealth().CurrentHealth, game.HeroHealth().MaximumHealth);
    EXPECT_LT(game.Hero().State().Position.x, 206);
}

TEST(Hurt, EveryBatIsShotDeadByKeysFromTheGroundBesideIt)
{
    struct Case
    {
        const char* Name;
        Vector2 Feet;
        int Facing;
    };
    for (const Case& each : {Case{"the Drain's first", {166.6f, -21}, 1}, Case{"the Drain's second", {180.6f, -26}, 1},
                             Case{"the Grotto's", {78.4f, -26}, -1}, Case{"the Deep shaft's lower", {97.6f, -65}, 1},
                             Case{"the Deep shaft's upper", {96.7f, -52}, 1}, Case{"the Landfill's", {-45.6f, 31}, -1},
                             Case{"the Cliffs'", {-99.4f, 49}, 1}, Case{"the Summit's", {-43.4f, 64}, 1}})
    {
        SCOPED_TRACE(each.Name);
        HurtGame game(each.Feet, true);
        // Turns him without a key, which might also walk him off the spot. Facing is 1 for right
        // and -1 for left.
        game.Hero().RespawnAt(each.Feet, each.Facing);
        Ref<Character> bat;
        for (const Ref<FlyerBrain>& brain : game.world.Scenes().FindComponents<FlyerBrain>())
        {
            const Ref<Character> flyer = brain->GetComponent<Character>();
            // Keeps the nearest flyer; the check for an empty bat comes first so that it is not
            // dereferenced.
            if (!bat || (flyer->State().Position - each.Feet).Length() < (bat->State().Position - each.Feet).Length())
                bat = flyer;
        }
        ASSERT_TRUE(bat);
        ASSERT_LT((bat->State().Position - each.Feet).Length(), 7);
        game.keys.Set(InputAction::Shoot, true);
        // A Ref that has become empty ends the wait as a death does, and is tested first.
        EXPECT_TRUE(game.world.RunUntil([&] { return !bat || bat->IsDead(); }, 20));
        game.keys.LetGo();
        EXPECT_EQ(game.HeroHealth().CurrentHealth, game.HeroHealth().MaximumHealth);
        EXPECT_EQ(game.Hero().State().Position.y, each.Feet.y);
    }
}

TEST(Hurt, EveryBatRoundsOffWhereTheHeroStandsAndWithinAShotFromGroundBesideIt)
{
    // The hero's body, and the band that his shots fly through above his feet.
    constexpr Vector2 Body{0.55f, 0.9f};
    constexpr float ShotLow = 0.19f;
    constexpr float ShotHigh = 0.51f;
    constexpr float ShotRange = 6;
    constexpr float Probe = 0.05f;
    Testing::GameWorld world;
    // No frame is stepped: the check rests on the placed spawners, their prefabs and the rooms'
    // ground alone, and not on where a bat happens to be.
    world.Scenes().LoadNow(std::string(Constants::Scenes::GAME_SCENE));
    int bats = 0;
    // Inactive spawners are included, or their bats would go unchecked.
    for (const Ref<EnemySpawner>& spawner : world.Scenes().FindComponents<EnemySpawner>(Include::Inactive))
    {
        const Ref<FlyerBrain> brain = spawner->EnemyPrefab ? spawner->EnemyPrefab->GetComponent<FlyerBrain>() : nullptr;
        if (!brain)
            continue;
        ++bats;
        const Vector2 start = spawner->GetTransform().Position().XY();
        SCOPED_TRACE(fmt::format("{} at {}, {}", spawner->GetObject().Path(), start.x, start.y));
        const Ref<BoxCollider2D> box = spawner->EnemyPrefab->GetComponent<BoxCollider2D>();
        const float range = spawner->Range.value_or(brain->Range);
        // The area that the bat's box sweeps, with its range to each side and its wave above and
        // below. From a start at (10, 5), range 2, a box of 1 by 0.5 without offset and a wave of
        // 0.5 give 7.5 to 12.5 across and 4.25 to 5.75 in height.
        const Rect round{start.x - range - box->Size.x / 2,
                         start.y + box->Offset.y - box->Size.y / 2 - brain->WaveHeight, 2 * range + box->Size.x,
                         box->Size.y + 2 * brain->WaveHeight};
        const auto& ground = spawner->GetComponentInParent<Room>()->Ground();
        const auto solid = [&](Vector2 at)
        {
            const Rect spot = Rect::Around(at, {Probe, Probe});
            return std::ranges::any_of(ground, [&](const Ref<Collider2D>& each) { return each->Overlaps(spot); });
        };
        bool shootable = false;
        for (float x = round.x - ShotRange; x <= round.Max().x + ShotRange; x += Probe)
        {
            for (float y = round.y - Body.y - 1; y <= round.Max().y + 1; y += Probe)
            {
                // A place to stand has ground just under the feet, and none just above them or at
                // mid-body, 0.45 up.
                if (!solid({x, y - Probe}) || solid({x, y + Probe}) || solid({x, y + Body.y / 2}))
                    continue;
                const Rect standing{x - Body.x / 2, y, Body.x, Body.y};
                EXPECT_FALSE(standing.Overlaps(round)) << "The hero stands in its round at " << x << ", " << y;
                // The band of shots has to cross the round's height: for a round from 4.25 to
                // 5.75, the feet must be above 3.74 and below 5.56. The band lies within the
                // body's height, so such a place can pass the check before this only if it is off
                // to the side.
                shootable = shootable || (y + ShotHigh > round.y && y + ShotLow < round.Max().y);
            }
        }
        EXPECT_TRUE(shootable) << "No ground beside it is at the height to shoot it from";
    }
    // Without this, a scene in which no bat is found would pass.
    EXPECT_GE(bats, 6);
}

} // namespace
} // namespace Verdalis::Playthrough
