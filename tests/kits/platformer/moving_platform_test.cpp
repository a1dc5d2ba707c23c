/*
 * Puts platforms into one small hall and checks what they do to a hero who stands on them, beside
 * them or in their way. A test describes its platform in JSON, lets game time pass and compares
 * positions. Path points are offsets from the platform's own position, so an expected deck height
 * is that position plus the offset plus half the collider's height. The last test registers a
 * platform type of its own, which turns round at each end, and sets it going through riders, call
 * triggers and keys.
 */
#include "kits/platformer/level/moving_platform.hpp"
#include "tests/kits/platformer/tiny_level.hpp"

#include <gtest/gtest.h>

namespace Kits
{
namespace
{

/// Stops at each end, and turns its path round for the way back.
struct Elevator : MovingPlatform
{
    void OnEndReached() override
    {
        MovingPlatform::OnEndReached();
        // The end just reached becomes the first point, so the next trip leads back: heights {0,
        // 4} turn into {4, 0}.
        std::swap(Points[0], Points[1]);
        ForbidMovement();
        const bool wasAscending = LoopStartDirection == PathDirection::Ascending;
        LoopStartDirection = wasAscending ? PathDirection::Descending : PathDirection::Ascending;
        ResetEndReached();
        // The direction flips at each arrival, so the path is reset on every second one, when the
        // direction goes back to Ascending.
        if (!wasAscending)
            ResetPath();
    }
};

TinyRoom Hall(std::string children)
{
    return {{"#          #", //
             "#          #", //
             "#          #", //
             "#       ####", //
             "#          #", //
             "#          #", //
             "# 0        #", //
             "############"},
            {},
            std::move(children)};
}

TEST(MovingPlatforms, CarryARiderEveryWayAndAreStillUnderOneWhoJumpsStraightUp)
{
    TinyLevel level({Hall(R"({"Name": "Ferry", "Layer": "Ground", "Position": [2.5, 1.75], "Components": {
        "BoxCollider2D": {"Size": [1.5, 0.5], "OneWay": true},
        "MovingPlatform": {"Points": [[0, 0], [3, 2], [3, 0]], "Speed": 3, "Cycle": "Loop"}}},)")});
    const Transform& ferry = level.Named("Ferry").GetTransform();
    level.Hero().RespawnAt({2.5f, 2.2f}, 1);
    level.RunFrames(2);

    // The rider's offset from the ferry is the reference for all 600 frames; slipping or lagging
    // behind on a slope, a drop or a level stretch would change it.
    const Vector2 seat = level.Feet() - ferry.Position().XY();
    for (int frame = 0; frame < 600; ++frame)
    {
        level.RunFrames();
        ASSERT_TRUE(level.Hero().State().Grounded) << frame;
        ASSERT_LT((level.Feet() - ferry.Position().XY() - seat).Length(), 0.01f) << frame;
    }

    // On the slope, speed 3 has a sideways share of 3 * 3 / 3.61, about 2.496, so a value beyond
    // 2.5 picks the level stretch to the left.
    ASSERT_TRUE(level.RunUntil([&] { return level.Hero().State().Drift < -2.5f; }));
    level.HoldFor(Key::Space, 0.2);
    ASSERT_TRUE(level.RunUntil([&] { return level.Hero().State().Grounded; }));
    // Grounded would also be true on the floor at height 1, so the height has to show that he came
    // down on the deck.
    EXPECT_NEAR(level.Feet().y, ferry.Position().y + 0.25f, 0.01);
}

TEST(MovingPlatforms, AGateBlocksUntilItIsAuthorised)
{
    TinyLevel level(
        {Hall(R"({"Layer": "Ground", "Position": [5.5, 2.5], "Components": {"BoxCollider2D": {"Size": [1, 3]},
        "MovingPlatform": {"Points": [[0, 0], [0, 3]], "Cycle": "OnlyOnce", "WaitsForAuthorization": true}}},)")});
    level.Hands.Hold(Key::Right);
    level.RunFor(3);
    // The gate is 1 wide around x = 5.5, so its near face is at 5.
    EXPECT_LT(level.Feet().x, 5);

    auto& gate = level.The<MovingPlatform>();
    gate.AuthorizeMovement();
    gate.MoveTowardsEnd();
    level.RunFor(6);
    EXPECT_GT(level.Feet().x, 10);
    EXPECT_EQ(gate.GetTransform().Position().y, 5.5f);
}

TEST(MovingPlatforms, PushAsideWhoeverIsInTheirWay)
{
    TinyLevel level({Hall(R"({"Layer": "Ground", "Position": [1.5, 1.5], "Components": {"BoxCollider2D": {},
        "MovingPlatform": {"Points": [[0, 0], [4, 0]], "Cycle": "OnlyOnce"}}},)")});
    level.RunFor(4);
    // The box travels 4 units, from a centre of 1.5 to 5.5, and its right face at 6 ends up
    // against the hero's left side.
    EXPECT_NEAR(level.Hero().Box().x, 6, 0.01);
}

TEST(MovingPlatforms, AnElevatorIsStartedByItsRiderAndCalledFromEitherLanding)
{
    TinyLevel level({Hall(R"({"Name": "Lift", "Layer": "Ground", "Position": [7, 0.75], "Components": {
            "BoxCollider2D": {"Size": [2, 0.5], "OneWay": true},
            "Elevator": {"Points": [[0, 0], [0, 4]], "Cycle": "OnlyOnce", "StartsWhenRidden": true}}},
        {"Position": [5, 1.5], "Components": {"BoxCollider2D": {"IsTrigger": true}, "PlatformCall": {"Platform": "../Lift"}}},
        {"Position": [9, 5.5], "Components": {"BoxCollider2D": {"IsTrigger": true}, "PlatformCall": {"Platform": "../Lift"}}},)")},
                    {.Types = [](TypeRegistry& types) { types.Add<Elevator>(); }});
    // The lift keeps its place between calls, so each expectation below starts from where the one
    // before left the deck.
    const auto deckAfterWaitingAt = [&](Vector2 feet)
    {
        level.Hero().RespawnAt(feet, 1);
        level.RunFor(8);
        return level.Named("Lift").GetTransform().Position().y + 0.25f;
    };

    EXPECT_EQ(deckAfterWaitingAt({5, 1}), 1);
    EXPECT_EQ(deckAfterWaitingAt({7, 1}), 5);
    EXPECT_EQ(level.Feet().y, 5);

    // A rider already on the deck does not send it off again by standing there; jumping and
    // landing anew does.
    level.Hands.Press(Key::Space);
    level.RunFor(8);
    EXPECT_EQ(level.Feet().y, 1);

    EXPECT_EQ(deckAfterWaitingAt({9, 5}), 5);
    EXPECT_EQ(deckAfterWaitingAt({5, 1}), 1);

    // Its very end counts as standing on it, and whoever it has brought may send it straight back.
    EXPECT_EQ(deckAfterWaitingAt({5.8f, 1}), 5);
    const Transform& deck = level.Named("Lift").GetTransform();
    level.RunFor(4);
    EXPECT_EQ(deck.Position().y + 0.25f, 5);
    // Each key sends the lift to its other end, whatever the key's own direction: Up is pressed at
    // the top and brings it down.
    for (const auto& [key, stop] : {std::pair{Key::Down, 1.0f}, {Key::E, 5.0f}, {Key::Up, 1.0f}})
    {
        level.Hands.Press(key);
        level.RunFor(0.1);
        EXPECT_GT(std::abs(deck.Position().y + 0.25f - stop), 0.1f) << "it should still be on the way";
        level.RunFor(8);
        EXPECT_EQ(deck.Position().y + 0.25f, stop) << static_cast<int>(key);
        EXPECT_EQ(level.Feet().y, stop);
    }
}

} // namespace
} // namespace Kits
