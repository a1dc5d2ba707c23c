// What hurts the hero in the shipped world, played by keys: monsters, thorns and water.
#include "game/player/upgrade_manager.hpp"
#include "game/startup/constants.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "kits/platformer/level/moving_platform.hpp"
#include "tests/system/playthrough/controls.hpp"

#include <gtest/gtest.h>

namespace Verdalis::Playthrough
{
namespace
{

/// A new game, with the hero standing at that place once the game has settled.
class HurtGame
{
public:
    explicit HurtGame(Vector2 feet, bool withGun = false)
    {
        world.StartInMenu();
        keys.Confirm("NewGameButton");
        if (!world.RunUntilScene(Constants::Scenes::GAME_SCENE))
            throw InvalidOperationException("The game did not start");
        world.RunFor(1.5);
        if (withGun)
        {
            world.The<UpgradeManager>().UnlockGun();
            world.RunFor(0.5);
            keys.ClosePanel();
            world.RunFor(0.5);
        }
        Hero().GetTransform().SetPosition({feet.x, feet.y + 0.1f});
        world.RunFor(0.3);
    }

    Character& Hero() { return *world.The<LevelManager>().Player(); }
    Health& HeroHealth() { return *Hero().GetComponent<Health>(); }
    int Lives() { return world.The<GameManager>().CurrentLives; }

    Testing::GameWorld world;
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
                now = now || (monster && !monster->IsPlayer() && monster->IsActiveAndEnabled() &&
                              Penetrates(monster->Box(), game.Hero().Box()));
            }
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
        for (int time = 1; time <= 2; ++time)
        {
            game.keys.Set(InputAction::Right, true);
            ASSERT_TRUE(game.world.RunUntil([&] { return health.CurrentHealth < full - 5 * (time - 1); }, 4));
            game.keys.Set(InputAction::Right, false);
            EXPECT_EQ(health.CurrentHealth, full - 5 * time);
            const Vector2 back = game.Hero().State().Position;
            EXPECT_EQ(back.y, each.Start.y);
            EXPECT_LT(back.x, each.Brink);
            EXPECT_GT(back.x, each.Brink - 4);
            game.world.RunFor(1.5);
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
        ASSERT_TRUE(game.world.RunUntil([&] { return ferry->GetTransform().Position().x < 182.6f; }, 20));
        ASSERT_TRUE(game.world.RunUntil([&] { return ferry->GetTransform().Position().x > 182.7f; }, 20));
        game.Hero().GetTransform().SetPosition({ferry->GetTransform().Position().x + 0.6f, 7.1f});
        game.world.RunFrames(wait);

        const float from = game.Hero().State().Position.x;
        game.keys.Set(InputAction::Jump, true);
        game.keys.Set(InputAction::Right, true);
        game.world.RunFrames(3);
        ASSERT_TRUE(game.world.RunUntil([&] { return game.Hero().State().Grounded; }, 3));
        game.keys.LetGo();
        EXPECT_EQ(game.HeroHealth().CurrentHealth, game.HeroHealth().MaximumHealth);
        EXPECT_EQ(game.Hero().State().Position.y, 7);
        EXPECT_GE(game.Hero().State().Position.x, 191 - 0.275f);
        EXPECT_NEAR(game.Hero().State().Position.x - from, 3.9f, 0.4f);
        // Where he landed, he may stand and look around.
        game.world.RunFor(2);
        EXPECT_EQ(game.HeroHealth().CurrentHealth, game.HeroHealth().MaximumHealth);
    }
}

} // namespace
} // namespace Verdalis::Playthrough
