/*
 * Computes a character's next state from a copy of the current one, with a Mover that lives for a
 * single step. A walker is first carried by its platform and pushed out of solids, then gets its
 * speeds from input and gravity, and moves sideways before it moves up or down. A flyer is only
 * pushed out and flown. Each phase reads the position, speed and footing that the one before it
 * left, so their order matters. The counters in the state carry grace, remembered presses and stun
 * from step to step.
 */
#include "kits/platformer/movement/movement.hpp"

#include "engine/core/clock.hpp"

#include <algorithm>

namespace Kits::Movement
{
namespace
{

constexpr float StepSeconds = static_cast<float>(Clock::FixedStep);

/// Ground this close below the feet is stood on.
constexpr float GroundReach = 0.02f;
/// The farthest that a character is pushed to get it out of a solid.
constexpr float LongestEscape = 0.75f;
/// A press this many seconds before landing waits for the ground, rather than spend a jump in the air.
constexpr float LandingSoon = 0.07f;
/// Covers the slides, steps and pushes, and the motion of platforms.
constexpr float SurroundingsMargin = 1.25f;
/// How fast a knock-back fades, in units a second each second.
constexpr float StunBraking = 10;

// Rounds to the nearest step, so that a division that comes out as 4.9999 still gives 5; less than
// half a step gives 0.
int StepsIn(float seconds)
{
    return static_cast<int>(std::lround(seconds / StepSeconds));
}

void CountDown(int& steps)
{
    steps = std::max(steps - 1, 0);
}

class Mover
{
public:
    // A stunned character gets empty input, which also counts as letting go of the jump button.
    // Events are cleared so that they tell of this step alone.
    Mover(const MovementState& before, const MovementInput& wanted, const MovementRules& rules, Solids solids)
        : state(before), input(before.StunLeft > 0 ? MovementInput{} : wanted), rules(rules), solids(solids)
    {
        state.Events = {};
        input.Move = {std::clamp(input.Move.x, -1.0f, 1.0f), std::clamp(input.Move.y, -1.0f, 1.0f)};
    }

    MovementState Run()
    {
        if (input.Move.x != 0)
            state.Facing = input.Move.x > 0 ? 1 : -1;

        if (rules.Flies)
        {
            Escape();
            Fly();
        }
        else
        {
            // The solids are already where their step took them. Riding has to come first: a rider
            // of a rising platform is inside it by now, and Escape would take that for a
            // collision.
            RidePlatforms();
            Escape();
            Walk();
            Jump();
            MoveAcross((state.Velocity.x + (state.Grounded ? 0 : state.Drift)) * StepSeconds);
            Fall();
        }
        // Counted down last, so a stun of 3 is seen as 3, 2 and 1 and lasts exactly three steps.
        CountDown(state.StunLeft);
        return state;
    }

private:
    // Worked out anew at each call, because the phases change Position; a copy kept in a local is
    // stale after a move.
    Rect Box() const { return Shifted(rules.Body, state.Position); }

    void RidePlatforms()
    {
        if (state.Grounded)
            state.Drift = 0;

        const Rect box = Box();
        for (const Solid& solid : solids)
        {
            // Where the solid was before its step, which is where the character last met it.
            const Rect before = Shifted(solid.Box, -solid.Motion);
            if (solid.Motion == Vector2{} || box.x >= before.Max().x || before.x >= box.Max().x)
                continue;

            const float height = box.y - before.Max().y;
            const bool rides = state.Grounded && std::abs(height) <= GroundReach;
            // Catches feet that the rising top has passed in this step. If the top rises by 0.1
            // and the feet were 0.06 above it, they are now 0.04 below it and are lifted by that
            // much.
            const bool scoopedUp = height >= -TouchTolerance && height < solid.Motion.y;
            if (!rides && !scoopedUp)
                continue;

            // A sweep rather than a plain move, so a ceiling stops the lift; what then still
            // overlaps is left to Escape.
            state.Position.y += SweepY(solids, box, solid.Box.Max().y - box.y).Distance;
            if (rides)
            {
                state.Position.x += SweepX(solids, Box(), solid.Motion.x).Distance;
                // Motion is units in one step, while Drift and riseSpeed are units a second.
                state.Drift = solid.Motion.x / StepSeconds;
                riseSpeed = std::max(solid.Motion.y, 0.0f) / StepSeconds;
            }
            // One platform carries at most: a second one would add its motion on top.
            return;
        }
    }

    /// Leaves a solid that has moved into the character, or appeared around it, by the shortest way.
    void Escape()
    {
        const Rect box = Box();
        Vector2 shortest;
        float length = LongestEscape;
        for (const Solid& solid : solids)
        {
            if (solid.OneWay || !Penetrates(box, solid.Box))
                continue;
            const Vector2 forward = solid.Box.Max() - box.Min();
            const Vector2 back = solid.Box.Min() - box.Max();
            for (const Vector2 way : {Vector2{0, forward.y}, {forward.x, 0}, {back.x, 0}, {0, back.y}})
            {
                // Only a way that ends clear of all solids counts. Up is tried first and a tie
                // does not replace it, so the character rather ends on top. If no way is shorter
                // than LongestEscape, it stays where it is.
                if (way.Length() < length && IsClear(solids, Shifted(box, way)))
                {
                    shortest = way;
                    length = way.Length();
                }
            }
        }
        state.Position += shortest;
    }

    void Fly()
    {
        // Each axis approaches its goal by itself, so a diagonal flight is faster: at a Speed of 2
        // both ways it makes about 2.8.
        const float change = (state.StunLeft > 0 ? StunBraking : rules.Flight.Acceleration) * StepSeconds;
        state.Velocity = {MoveTowards(state.Velocity.x, input.Move.x * rules.Flight.Speed, change),
                          MoveTowards(state.Velocity.y, input.Move.y * rules.Flight.Speed, change)};
        state.Grounded = false;
        MoveAcross(state.Velocity.x * StepSeconds);

        const SweepResult sweep = SweepY(solids, Box(), state.Velocity.y * StepSeconds);
        state.Position.y += sweep.Distance;
        if (sweep.Blocker)
            state.Velocity.y = 0;
    }

    void Walk()
    {
        const WalkRules& walk = rules.Walk;
        const float wanted = rules.Walks ? input.Move.x * walk.Speed : 0;
        const float acceleration = state.Grounded ? walk.Acceleration : walk.AirAcceleration;
        const float braking = state.Grounded ? walk.Braking : walk.AirBraking;

        // Turning round uses both rates until the speed passes zero. With the default rules that
        // is 55 + 75 = 130 on the ground, which stops a run of 5.5 in about 0.04 seconds.
        float rate = acceleration;
        if (state.StunLeft > 0)
            rate = StunBraking;
        else if (wanted == 0)
            rate = braking;
        else if (wanted * state.Velocity.x < 0)
            rate = acceleration + braking;
        state.Velocity.x = MoveTowards(state.Velocity.x, wanted, rate * StepSeconds);

        // Without steering the drift stays whole, so a jump straight up from a moving platform
        // comes down on it again.
        if (wanted != 0 && !state.Grounded)
            state.Drift = MoveTowards(state.Drift, 0, acceleration * StepSeconds);
    }

    void Jump()
    {
        // The extra one is used up by the countdown further down in this same step.
        if (input.JumpPressed)
            state.JumpMemoryLeft = StepsIn(rules.Jump.Memory) + 1;

        // The grace runs down only after the ground is left, and Launch clears it, so it cannot
        // give a second jump from the ground.
        const bool hasFooting = state.Grounded || state.LedgeGraceLeft > 0;
        if (state.JumpMemoryLeft > 0 && rules.NumberOfJumps > 0 && hasFooting)
        {
            // Off a rising platform the jump takes its speed along, or the platform would catch up and scoop the
            // jumper up again before the jump had gone anywhere.
            Launch(rules.Jump.Height);
            state.Velocity.y += riseSpeed;
            state.Events.Jumped = true;
        }
        else if (state.JumpMemoryLeft > 0 && state.AirJumpsUsed < rules.NumberOfJumps - 1 && !IsAboutToLand())
        {
            Launch(rules.Jump.AirHeight);
            ++state.AirJumpsUsed;
            state.Events.JumpedInAir = true;
        }
        CountDown(state.JumpMemoryLeft);
        CountDown(state.LedgeGraceLeft);

        // Runs after the launch, so a remembered press whose button is already up gives a jump
        // that is cut at once.
        if (state.JumpHeld && !input.JumpHeld)
        {
            state.JumpHeld = false;
            state.JumpCut = true;
        }
    }

    void Launch(float height)
    {
        // The speed that Rising gravity uses up over that height: for 2.45 units at 34 it is the
        // root of 166.6, about 12.9. The lower bound keeps a negative product from giving a NaN.
        state.Velocity.y = std::sqrt(std::max(2 * rules.Gravity.Rising * height, 0.0f));
        state.Grounded = false;
        state.JumpHeld = true;
        state.JumpCut = false;
        state.JumpMemoryLeft = 0;
        state.LedgeGraceLeft = 0;
    }

    bool IsAboutToLand() const
    {
        // At a fall of 15 units a second this looks 1.05 units down.
        return state.Velocity.y < 0 && SweepY(solids, Box(), state.Velocity.y * LandingSoon).Blocker;
    }

    void MoveAcross(float distance)
    {
        const SweepResult sweep = SweepX(solids, Box(), distance);
        if (sweep.Blocker && StepOnto(*sweep.Blocker, distance))
            return;

        state.Position.x += sweep.Distance;
        if (sweep.Blocker)
        {
            state.Velocity.x = 0;
            state.Drift = 0;
            state.Events.HitWall = true;
        }
    }

    bool StepOnto(const Solid& ledge, float distance)
    {
        const float rise = ledge.Box.Max().y - Box().y;
        // A ledge is climbed only if it is low enough, there is room overhead for the rise, and
        // the way across is free at the new height. Having checked all that, the step takes the
        // full distance. While rising it is refused.
        if (rules.Flies || state.Velocity.y > 0 || rise > rules.Walk.StepHeight ||
            SweepY(solids, Box(), rise).Blocker || SweepX(solids, Shifted(Box(), {0, rise}), distance).Blocker)
            return false;
        state.Position += {distance, rise};
        return true;
    }

    // With the default rules a cut jump rises against 34 * 3 = 102. A held one has 34 * 0.6 = 20.4
    // just before its top and 50 * 0.6 = 30 just after it. The two never combine, since cutting a
    // jump clears JumpHeld.
    float Gravity() const
    {
        const bool rising = state.Velocity.y > 0;
        const float gravity = rising ? rules.Gravity.Rising : rules.Gravity.Falling;
        if (rising && state.JumpCut)
            return gravity * rules.Jump.ReleasedGravity;
        if (state.JumpHeld && std::abs(state.Velocity.y) < rules.Jump.ApexSpeed)
            return gravity * rules.Jump.ApexGravity;
        return gravity;
    }

    void Fall()
    {
        // The mean of the two speeds makes a jump exactly as high as its rules say.
        const float before = state.Velocity.y;
        state.Velocity.y = std::max(before - Gravity() * StepSeconds, -rules.Gravity.TopSpeed);
        const float distance = (before + state.Velocity.y) / 2 * StepSeconds;
        // A standing character comes through Descend as well: gravity gives it a small speed down
        // in each step, and so the ground is found anew.
        if (distance > 0)
            Rise(distance);
        else
            Descend(distance);
    }

    void Rise(float distance)
    {
        state.Grounded = false;
        SweepResult sweep = SweepY(solids, Box(), distance);
        // SlidePast has checked the whole rise from the new place, so the blocked sweep gives way
        // to the full distance without a blocker.
        if (sweep.Blocker && SlidePast(*sweep.Blocker, distance))
            sweep = {distance};

        state.Position.y += sweep.Distance;
        if (sweep.Blocker)
        {
            state.Velocity.y = 0;
            state.Events.HitCeiling = true;
        }
    }

    bool SlidePast(const Solid& corner, float distance)
    {
        const Rect box = Box();
        // To the right past the corner's right edge, or to the left, as a negative slide, past its
        // left edge.
        for (const float slide : {corner.Box.Max().x - box.x, corner.Box.x - box.Max().x})
        {
            // Against the steering only half the slide is granted. A head that overlaps by 0.2
            // slides right if the player steers right or not at all; if he steers left, 0.2
            // exceeds 0.15 and it hits the ceiling.
            const bool againstSteering = slide * input.Move.x < 0 && std::abs(slide) > rules.Jump.CornerSlide / 2;
            if (std::abs(slide) <= rules.Jump.CornerSlide && !againstSteering && !SweepX(solids, box, slide).Blocker &&
                !SweepY(solids, Shifted(box, {slide, 0}), distance).Blocker)
            {
                state.Position.x += slide;
                return true;
            }
        }
        return false;
    }

    void Descend(float distance)
    {
        // On the ground it probes at least GroundReach down, so a tiny gap does not count as a
        // fall.
        const SweepResult sweep = SweepY(solids, Box(), state.Grounded ? std::min(distance, -GroundReach) : distance);
        if (!sweep.Blocker)
        {
            // The distance of the fall, not that of the probe, which may have been longer.
            state.Position.y += distance;
            state.Grounded = false;
            return;
        }

        // Has to be read before the speed is cleared below. Standing on raises no landing.
        if (!state.Grounded)
            state.Events.LandingSpeed = -state.Velocity.y;
        state.Position.y = sweep.Blocker->Box.Max().y - rules.Body.y;
        state.Velocity.y = 0;
        state.Grounded = true;
        state.JumpHeld = false;
        state.JumpCut = false;
        state.AirJumpsUsed = 0;
        // Renewed in each step on the ground. The extra one goes in the step that walks off the
        // ledge, where Jump still sees the character as grounded.
        state.LedgeGraceLeft = StepsIn(rules.Jump.LedgeGrace) + 1;
    }

    MovementState state;
    MovementInput input;
    const MovementRules& rules;
    Solids solids;
    /// Units a second: how fast the platform that it stands on rises.
    float riseSpeed = 0;
};

} // namespace

MovementState Step(const MovementState& state, const MovementInput& input, const MovementRules& rules, Solids solids)
{
    return Mover(state, input, rules, solids).Run();
}

Rect Surroundings(const MovementState& state, const MovementRules& rules)
{
    const Rect box = Shifted(rules.Body, state.Position);
    // Reaches as far ahead as IsAboutToLand looks; with less, the ground would be missing from its
    // sweep and a press would be spent in the air.
    return Grown(Enclosing(box, Shifted(box, state.Velocity * LandingSoon)), SurroundingsMargin);
}

MovementState KnockedBack(MovementState state, Vector2 velocity, float stunSeconds)
{
    state.Velocity = velocity;
    // A throw that is level or downwards leaves a standing character on its feet.
    state.Grounded = state.Grounded && velocity.y <= 0;
    state.JumpHeld = false;
    state.JumpCut = false;
    state.LedgeGraceLeft = 0;
    // Stun empties the input but not the memory: a press from before the blow would still launch a
    // jump.
    state.JumpMemoryLeft = 0;
    state.StunLeft = StepsIn(stunSeconds);
    return state;
}

} // namespace Kits::Movement
