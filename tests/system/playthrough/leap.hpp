// One way of getting from a standstill to somewhere else through the air. The same object steers the trial run and
// the hero, and it steers by where the body is, so a small difference between the two is corrected on the way.
#pragma once

#include "game/verdalis.hpp"
#include "kits/platformer/movement/movement.hpp"

namespace Verdalis::Playthrough
{

/// Units: how near to its mark the hero comes to rest.
inline constexpr float StandingTolerance = 0.08f;

/// The direction to press, or 0, so as to come to rest at that x.
float SteerTo(float x, const MovementState& state, const MovementRules& rules);

/// All in fixed steps; the last three count from the take-off.
struct Technique
{
    int RunUp = 0;
    /// 0 just walks off.
    int Hold = 0;
    int SteerFrom = 0;
    /// 0 for none.
    int AirJumpAt = 0;

    /// Those that a hero with that many jumps has, the plainest first. None needs the grace after a ledge.
    static std::span<const Technique> Repertoire(int numberOfJumps);
    /// A whole jump from a standstill.
    static Technique Plain();
};

class Leap
{
public:
    Leap(Technique technique, float aim) : technique(technique), aim(aim) {}

    /// Call it once for each step.
    MovementInput Next(const MovementState& state, const MovementRules& rules);
    bool IsOver(const MovementState& state) const;
    bool HasJumpToCome() const { return step <= technique.RunUp + technique.AirJumpAt; }

private:
    Technique technique;
    float aim;
    int step = 0;
    bool hasFlown = false;
    bool wasHeld = false;
};

} // namespace Verdalis::Playthrough
