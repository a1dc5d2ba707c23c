#include "kits/platformer/characters/hopper_brain.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/characters/character.hpp"

namespace Kits
{
namespace
{

/// Fixed steps: a hop that lasts longer is a fall.
constexpr int LongestHop = 120;
/// Units by which the landing may lie above or below the take-off, and that a hop must cover to be worth it.
constexpr float LevelTolerance = 0.25f;
constexpr float ShortestHop = 0.3f;

MovementInput Hopping(float direction, bool takesOff)
{
    return {.Move = {direction, 0}, .JumpPressed = takesOff, .JumpHeld = true};
}

} // namespace

CharacterIntent HopperBrain::Think(const Character& character)
{
    const MovementState& state = character.State();
    if (!startX)
        startX = state.Position.x;
    if (!state.Grounded)
        return {Hopping(heading, false)};

    rested += GetClock().DeltaTime();
    if (rested < RestTime || state.StunLeft > 0)
        return {};

    rested = 0;
    const std::optional<Rect> keepOut = KeepOut();
    const auto ahead = static_cast<float>(state.Facing);
    if (LandsWell(character, ahead, keepOut))
        heading = ahead;
    else if (LandsWell(character, -ahead, keepOut))
        heading = -ahead;
    else if (keepOut && Lands(character, 0, keepOut).Grounded)
        heading = 0;
    else
        // Even a hop on the spot would come down on the one it has hurt.
        return {};
    return {Hopping(heading, true)};
}

MovementState HopperBrain::Lands(const Character& character, float direction, const std::optional<Rect>& keepOut)
{
    const MovementRules rules = character.Rules();
    MovementState state = character.State();
    // Out of his reach it may hop away, or on the spot, but never nearer him.
    const float startGap = keepOut ? std::abs(state.Position.x - keepOut->Center().x) : 0;
    const bool touches = keepOut && character.Box().Overlaps(Grown(*keepOut, -KeepOutMargin));
    std::vector<Solid> solids;
    for (int step = 0; step < LongestHop && (step == 0 || !state.Grounded); ++step)
    {
        solids.clear();
        character.CollectSolids(Movement::Surroundings(state, rules), solids);
        state = Movement::Step(state, Hopping(direction, step == 0), rules, solids);
        if (keepOut && Shifted(rules.Body, state.Position).Overlaps(*keepOut) &&
            (touches || std::abs(state.Position.x - keepOut->Center().x) < startGap - 0.001f))
        {
            state.Grounded = false;
            return state;
        }
    }
    return state;
}

bool HopperBrain::LandsWell(const Character& character, float direction, const std::optional<Rect>& keepOut) const
{
    const MovementRules rules = character.Rules();
    const MovementState state = Lands(character, direction, keepOut);
    std::vector<Solid> solids;
    character.CollectSolids(Movement::Surroundings(state, rules), solids);

    // Ground under its leading edge leaves room for the skid after the landing.
    const Rect box = Shifted(rules.Body, state.Position);
    const bool hasFooting = SweepY(solids, Shifted(box, {direction * box.width, 0}), -LevelTolerance).Blocker;
    const Vector2 way = state.Position - character.State().Position;
    return state.Grounded && hasFooting && std::abs(way.y) <= LevelTolerance && std::abs(way.x) >= ShortestHop &&
           (state.Position.x - *startX) * direction <= Range;
}

void HopperBrain::Describe(Type<HopperBrain>& type)
{
    type.Base<CharacterBrain>().Field("Range", &HopperBrain::Range).Field("RestTime", &HopperBrain::RestTime);
}

} // namespace Kits
