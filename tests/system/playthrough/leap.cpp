/*
 * Plays a fixed timetable of jump button and steering, one step per call of Next, while SteerTo
 * corrects the course from where the body really is. The leap is over when the body is back on the
 * ground, or has not left it in time.
 */
#include "tests/system/playthrough/leap.hpp"

#include <algorithm>
#include <utility>

namespace Verdalis::Playthrough
{
namespace
{

// In fixed steps.
constexpr int Short = 7;
constexpr int Whole = 200;
constexpr int ToTheEdge = 8;
constexpr int AcrossADeck = 16;
constexpr int HalfWayUp = 11;
constexpr int AtTheTop = 23;
constexpr int OnTheWayDown = 38;
/// A leap that is still on the ground by then has failed.
constexpr int LatestTakeOff = 45;

// Repertoire cuts this list at the first entry with an air jump, so those must stay together at
// the end.
constexpr Technique Techniques[] = {
    {},
    {.Hold = Short},
    {.Hold = Whole},
    {.Hold = Whole, .SteerFrom = HalfWayUp},
    {.RunUp = ToTheEdge, .Hold = Whole},
    {.RunUp = AcrossADeck, .Hold = Whole},
    {.Hold = Whole, .AirJumpAt = AtTheTop},
    {.Hold = Whole, .SteerFrom = AtTheTop + HalfWayUp, .AirJumpAt = AtTheTop},
    {.RunUp = ToTheEdge, .Hold = Whole, .AirJumpAt = AtTheTop},
    {.RunUp = ToTheEdge, .Hold = Whole, .AirJumpAt = OnTheWayDown},
};

} // namespace

float SteerTo(float x, const MovementState& state, const MovementRules& rules)
{
    const float braking = state.Grounded ? rules.Walk.Braking : rules.Walk.AirBraking;
    // Subtracts the way needed to brake: at speed 4 and braking 20 that is 0.4, so 1 away gives
    // 0.6 and he presses on, but 0.3 away gives -0.1 and he presses back.
    const float miss = x - state.Position.x - state.Velocity.x * std::abs(state.Velocity.x) / (2 * braking);
    return std::abs(miss) < StandingTolerance ? 0 : std::copysign(1.0f, miss);
}

std::span<const Technique> Technique::Repertoire(int numberOfJumps)
{
    const auto needsTwo = [](const Technique& technique) { return technique.AirJumpAt > 0; };
    return {Techniques, numberOfJumps > 1 ? std::end(Techniques) : std::ranges::find_if(Techniques, needsTwo)};
}

Technique Technique::Plain()
{
    return {.Hold = Whole};
}

MovementInput Leap::Next(const MovementState& state, const MovementRules& rules)
{
    hasFlown = hasFlown || !state.Grounded;
    const int flight = step++ - technique.RunUp;
    // For an air jump at 23 the button is up in step 22 of the flight, so that it goes down again,
    // as a new press, in step 23.
    const bool letsGo = technique.AirJumpAt > 0 && flight == technique.AirJumpAt - 1;
    const bool held = flight >= 0 && flight < technique.Hold && !letsGo;
    const bool steers = flight < 0 || flight >= technique.SteerFrom;
    const bool pressed = !std::exchange(wasHeld, held) && held;
    return {.Move = {steers ? SteerTo(aim, state, rules) : 0, 0}, .JumpPressed = pressed, .JumpHeld = held};
}

bool Leap::IsOver(const MovementState& state) const
{
    // Without a jump he may get there on foot and never leave the ground, so being within 0.16 of
    // the aim ends it too.
    const bool hasWalkedThere = technique.Hold == 0 && std::abs(state.Position.x - aim) < 2 * StandingTolerance;
    return state.Grounded && (hasFlown || hasWalkedThere || step > LatestTakeOff);
}

} // namespace Verdalis::Playthrough
