/*
 * Adds flight to the movement rules; Character also reads Flies, and leaves a flyer's knock-back
 * as it is.
 */
#include "kits/platformer/characters/character_fly.hpp"

#include "engine/engine.hpp"

namespace Kits
{

void CharacterFly::Contribute(MovementRules& rules) const
{
    rules.Flies = true;
    rules.Flight = Rules;
}

void CharacterFly::Describe(Type<CharacterFly>& type)
{
    type.Base<CharacterAbility>().Field("Rules", &CharacterFly::Rules);
}

} // namespace Kits
