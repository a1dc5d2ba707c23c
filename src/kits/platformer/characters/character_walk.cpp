/*
 * Adds walking to the movement rules, then measures the ground covered after each step to time the
 * footsteps.
 */
#include "kits/platformer/characters/character_walk.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/characters/character.hpp"

namespace Kits
{

void CharacterWalk::Contribute(MovementRules& rules) const
{
    rules.Walks = true;
    rules.Walk = Rules;
}

void CharacterWalk::Act(const Character& character, const CharacterIntent& /*intent*/)
{
    const MovementState& state = character.State();
    // Leaving the ground discards the part of a stride already walked. At 7 units a second, a step
    // of 0.02 seconds adds 0.14.
    walked = state.Grounded ? walked + std::abs(state.Velocity.x) * GetClock().DeltaTime() : 0;
    if (walked >= Stride)
    {
        walked = 0;
        Footstep.Play(*this);
    }
}

void CharacterWalk::Describe(Type<CharacterWalk>& type)
{
    type.Base<CharacterAbility>()
        .Field("Rules", &CharacterWalk::Rules)
        .Field("Stride", &CharacterWalk::Stride)
        .Field("Footstep", &CharacterWalk::Footstep);
}

} // namespace Kits
