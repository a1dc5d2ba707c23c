// The reach and the forgiveness of the hero's movement. Levels are built on these numbers.
#include "engine/core/random.hpp"
#include "kits/platformer/movement/movement.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace Kits
{
namespace
{

constexpr MovementInput Idle;
// A press lasts for a single step. Held follows it for as long as the key stays down, and going
// over to Idle is the release.
constexpr MovementInput Press{.JumpPressed = true, .JumpHeld = true};
constexpr MovementInput Held{.JumpHeld = true};
// The top lies at y = 0, so the feet's height can be read directly as the height above the ground.
constexpr Solid Floor{{-50, -1, 100, 1}};
/// It ends at x = 0.
constexpr Solid Cliff{{-50, -20, 50, 20}};

constexpr MovementInput Right(MovementInput input)
{
    input.Move.x = 1;
    return input;
}

// Plays one body through Movement::Step against a list of solids, without a scene. Each step
// replaces State, and the solids may be moved by the test between steps. Highest records the top
// of the feet's path, but starts at 0 and so never shows less.
struct Trial
{
    explicit Trial(std::vector<Solid> solids, Vector2 feet = {}, int jumps = 1) : Solids(std::move(solids))
    {
        Rules.NumberOfJumps = jumps;
        State.Position = feet;
        // One idle step finds the ground under the feet; without it a first press would come from
        // a body that does not yet count as grounded.
        Step(Idle);
    }

    void Step(const MovementInput& input, int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            State = Movement::Step(State, input, Rules, Solids);
            Highest = std::max(Highest, State.Position.y);
        }
    }

    void StepWhile(const MovementInput& input, const std::function<bool()>& condition)
    {
        // The limit of 600 steps, ten seconds of play, ends the loop even if the condition never
        // turns false.
        for (int i = 0; i < 600 && condition(); ++i)
            Step(input);
    }

    /// Runs to the right, jumps at that x, and jumps again that many steps later.
    void RunAndJump(float x, int secondJumpAfter)
    {
        // With a gap of 0 the far side is a wall at the cliff's edge, and a take-off point beyond
        // it can't be reached. Hitting the wall therefore ends the run, and he jumps from there.
        StepWhile(Right(Idle), [&] { return State.Position.x < x && !State.Events.HitWall; });
        Step(Right(Press));
        // The key stays held so that the jump reaches its full height; the second press replaces
        // it for just one step.
        for (int i = 1; i < 200 && !State.Grounded; ++i)
            Step(Right(i == secondJumpAfter ? Press : Held));
    }

    std::vector<Solid> Solids;
    MovementRules Rules{.Walks = true};
    MovementState State;
    float Highest = 0;
};

/// For how many take-off points, a step of running apart, some timing of the second jump gets onto the far side.
int TakeOffsThatReach(float gap, float height, int jumps)
{
    int count = 0;
    // The 80 points run from 65 steps of running before the edge to 14 after it, so late jumps
    // beyond the ledge are tried too.
    for (int point = -65; point < 15; ++point)
    {
        bool reached = false;
        // With one jump the timing of a second is meaningless, so the bound of 11 leaves a single
        // try; with two, the steps 10 to 59 are tried.
        for (int second = 10; second < (jumps > 1 ? 60 : 11) && !reached; ++second)
        {
            Trial trial({Cliff, {{gap, -20, 50, 20 + height}}}, {-8, 0}, jumps);
            trial.RunAndJump(static_cast<float>(point) * trial.Rules.Walk.Speed / 60, second);
            // The feet's centre may hang up to 0.3 over the near edge. The exact height tells the
            // far side's top from any other footing.
            reached = trial.State.Grounded && trial.State.Position.x > gap - 0.3f && trial.State.Position.y == height;
        }
        count += reached ? 1 : 0;
    }
    return count;
}

TEST(Movement, ReachIsWhatLevelsAreBuiltOn)
{
    struct Case
    {
        int Jumps;
        float Gap;
        float Height;
        bool Easy;
    };
    const Case cases[] = {{1, 0, 2, true}, {1, 0, 3, false}, {1, 3, 0, true}, {1, 6, 0, false}, {1, 2, 2, true},
                          {2, 0, 4, true}, {2, 0, 5, false}, {2, 6, 0, true}, {2, 10, 0, false}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.Jumps << " jumps, gap " << each.Gap << ", height " << each.Height);
        const int steps = TakeOffsThatReach(each.Gap, each.Height, each.Jumps);
        // 18 points, each a step of running apart, give the player 0.3 seconds in which to take
        // off. What is out of reach must fail from every point.
        if (each.Easy)
            EXPECT_GE(steps, 18);
        else
            EXPECT_EQ(steps, 0);
    }
}

TEST(Movement, ReleasingEarlyCutsAJumpShortAndFallingIsFasterThanRising)
{
    Trial tap({Floor});
    tap.Step(Press);
    tap.Step(Idle, 60);
    EXPECT_NEAR(tap.Highest, 1, 0.1);

    Trial full({Floor});
    full.Step(Press);
    // It starts at 1 for the press above, which already rises but is not counted by the loop.
    int rising = 1;
    int falling = 0;
    while (!full.State.Grounded)
    {
        full.Step(Held);
        ++(full.State.Velocity.y > 0 ? rising : falling);
    }
    EXPECT_NEAR(full.Highest, 2.5, 0.05);
    EXPECT_LT(falling, rising);
}

TEST(Movement, AJumpIsAllowedForATenthOfASecondAfterTheLedge)
{
    for (const auto& [stepsLate, jumps] : {std::pair(6, true), {7, false}})
    {
        Trial trial({Cliff}, {-2, 0});
        // This ends after the first step without ground. With 6, five more idle steps follow and
        // the press comes in the step after those, a tenth of a second late; with 7 it is refused.
        trial.StepWhile(Right(Idle), [&] { return trial.State.Grounded; });
        trial.Step(Right(Idle), stepsLate - 1);
        trial.Step(Right(Press));
        EXPECT_EQ(trial.State.Events.Jumped, jumps) << stepsLate;
    }
}

TEST(Movement, APressIsRememberedUntilLandingAndDoesNotWasteTheSecondJump)
{
    Trial dropped({Floor}, {0, 4});
    int stepsToLand = 0;
    // This measures the fall from the same height and with the same first idle step as the trials
    // below, so its count tells when they land.
    for (; !dropped.State.Grounded; ++stepsToLand)
        dropped.Step(Idle);

    struct Case
    {
        int Jumps;
        int StepsEarly;
        bool JumpsOnLanding;
    };
    for (const Case& each : {Case{1, 9, true}, {1, 10, false}, {2, 3, true}})
    {
        Trial trial({Floor}, {0, 4}, each.Jumps);
        trial.Step(Idle, stepsToLand - each.StepsEarly);
        trial.Step(Press);
        // Idle, press and held steps add up to one more than the fall takes. The last is thus the
        // step after landing, and the one whose events show a remembered press turning into a
        // jump.
        trial.Step(Held, each.StepsEarly);
        EXPECT_EQ(trial.State.Events.Jumped, each.JumpsOnLanding) << each.StepsEarly;
        // With two jumps allowed, a press 3 steps before landing has to wait for the ground rather
        // than spend the jump in the air.
        EXPECT_EQ(trial.State.AirJumpsUsed, 0);
    }
}

TEST(Movement, AHeadThatClipsACornerSlidesPastAndOneThatHitsSquarelyStops)
{
    // The block spans x = 0 to 3 with its underside at 1.5. Feet at -0.05 and 3.05 are just
    // outside it, so part of the head hits and slides off; at 0.2 the centre is underneath.
    const Solid block{{0, 1.5f, 3, 1}};
    for (const auto& [x, passes] : {std::pair(-0.05f, true), {3.05f, true}, {0.2f, false}})
    {
        Trial trial({Floor, block}, {x, 0});
        trial.Step(Press);
        trial.Step(Held, 20);
        EXPECT_EQ(trial.Highest > 2, passes) << x;
    }
}

TEST(Movement, AOneWayLedgeIsJumpedThroughAndStoodOn)
{
    Trial trial({Floor, {.Box = {-2, 1, 4, 1}, .OneWay = true}});
    trial.Step(Press);
    trial.Step(Held, 90);
    EXPECT_EQ(trial.State.Position.y, 2);
}

TEST(Movement, ARisingPlatformCatchesAFallAtAnyMoment)
{
    for (int i = 0; i < 40; ++i)
    {
        // Motion is the platform's movement per step and has to match the change made to its box
        // below. The starting heights lie 0.02 apart, a quarter of that movement, so the two meet
        // at different moments within a step.
        Trial trial({{.Box = {-1, -1, 2, 0.5f}, .OneWay = true, .Motion = {0, 0.08f}}},
                    {0, 1 + 0.02f * static_cast<float>(i)});
        for (int step = 0; step < 40; ++step)
        {
            // The platform moves before the body, so the step sees it where it has already
            // arrived.
            trial.Solids[0].Box.y += 0.08f;
            trial.Step(Idle);
        }
        EXPECT_NEAR(trial.State.Position.y, trial.Solids[0].Box.Max().y, 0.001) << i;
    }
}

TEST(Movement, AJumpOffARisingPlatformGoesAsHighAboveItAndLastsAsLongAsOneOffTheGround)
{
    struct Jump
    {
        int Steps = 0;
        float Height = 0;
    };
    const auto jumpFrom = [](float rise)
    {
        Trial trial({{.Box = {-1, -1, 2, 0.5f}, .OneWay = true, .Motion = {0, rise}}}, {0, -0.5f});
        const auto step = [&](const MovementInput& input)
        {
            trial.Solids[0].Box.y += rise;
            trial.Step(input);
        };
        // Riding along first lets the body settle on the platform before the jump; with a rise of
        // 0 the same steps give the baseline.
        for (int ride = 0; ride < 10; ++ride)
            step(Idle);
        Jump jump;
        step(Press);
        for (; jump.Steps < 200 && !trial.State.Grounded; ++jump.Steps)
        {
            step(Held);
            // The height is taken from the platform's present top and not from the take-off point,
            // since the platform keeps rising during the jump.
            jump.Height = std::max(jump.Height, trial.State.Position.y - trial.Solids[0].Box.Max().y);
        }
        return jump;
    };

    const Jump still = jumpFrom(0);
    for (const float rise : {0.05f, 0.12f})
    {
        const Jump rising = jumpFrom(rise);
        EXPECT_NEAR(rising.Steps, still.Steps, 2) << rise;
        EXPECT_NEAR(rising.Height, still.Height, 0.15f) << rise;
    }
}

TEST(Movement, NoInputGetsItIntoASolidAndItsSurroundingsAreAllThatItNeeds)
{
    Random random(3);
    // Floor, ceiling and two walls enclose the space from x = 300 to 320 and y = 100 to 112. The
    // random blocks start at x = 302, which keeps the starting place at 301 free.
    std::vector<Solid> cave{{{300, 99, 20, 1}}, {{300, 112, 20, 1}}, {{299, 99, 1, 14}}, {{320, 99, 1, 14}}};
    for (int i = 0; i < 45; ++i)
    {
        const Rect cell{static_cast<float>(random.Next(302, 320)), static_cast<float>(random.Next(100, 112)), 1, 1};
        cave.push_back({.Box = cell, .OneWay = i % 5 == 0});
    }

    Trial trial(cave, {301, 100}, 2);
    MovementInput input;
    for (int step = 0; step < 30000; ++step)
    {
        if (random.Next(0, 20) == 0)
            input.Move.x = static_cast<float>(random.Next(-1, 2));
        input.JumpPressed = random.Next(0, 15) == 0;
        // A press always counts as held too. After that the key stays down until a random release,
        // which yields jumps of many lengths.
        input.JumpHeld = input.JumpPressed || (input.JumpHeld && random.Next(0, 20) > 0);
        if (random.Next(0, 400) == 0)
            trial.State = Movement::KnockedBack(trial.State, {random.Range(-40, 40), random.Range(-40, 40)}, 0.2f);

        std::vector<Solid> near = cave;
        // This has to be asked before the step and after any knockback, because the state's
        // velocity and position decide what the body can meet.
        const Rect surroundings = Movement::Surroundings(trial.State, trial.Rules);
        std::erase_if(near, [&](const Solid& solid) { return !solid.Box.Overlaps(surroundings); });
        const MovementState foreseen = Movement::Step(trial.State, input, trial.Rules, near);

        trial.Step(input);
        ASSERT_TRUE(IsClear(cave, Shifted(trial.Rules.Body, trial.State.Position))) << step;
        // Exact equality shows that leaving out the solids beyond the surroundings changes nothing
        // at all, so a caller need only pass the near ones.
        ASSERT_TRUE(trial.State == foreseen) << step;
    }
}

} // namespace
} // namespace Kits
