/*
 * Supplies the numbers for jumping before a step, and after it plays the feedback for whichever
 * jump the step reports. The jump itself is made by the movement step.
 */
#include "kits/platformer/characters/character_jump.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/characters/character.hpp"

namespace Kits
{

void CharacterJump::Contribute(MovementRules& rules) const
{
    rules.NumberOfJumps = NumberOfJumps;
    rules.Jump = Rules;
}

void CharacterJump::Act(const Character& character, const CharacterIntent& /*intent*/)
{
    // The step has lifted it already; the dust belongs where it pushed off.
    const MovementState& state = character.State();
    // Takes back one step of travel: at height 5.2, rising 10 units a second with a step of 0.02
    // seconds, it gives 5.0.
    const Vector2 takeOff = state.Position - state.Velocity * GetClock().DeltaTime();
    if (state.Events.Jumped)
        Jumped.Play(GetWorld(), takeOff);
    if (state.Events.JumpedInAir)
        JumpedInAir.Play(GetWorld(), takeOff);
}

void CharacterJump::Describe(Type<CharacterJump>& type)
{
    type.Base<CharacterAbility>()
        .Field("NumberOfJumps", &CharacterJump::NumberOfJumps)
        .Field("Rules", &CharacterJump::Rules)
        .Field("Jumped", &CharacterJump::Jumped)
        .Field("JumpedInAir", &CharacterJump::JumpedInAir);
}

} // namespace Kits
