/*
 * Describes the permission flag once, for the abilities that name this class as their base.
 */
#include "kits/platformer/characters/character_ability.hpp"

#include "engine/engine.hpp"

namespace Kits
{

void CharacterAbility::Describe(Type<CharacterAbility>& type)
{
    type.Base<Component>().Field("AbilityPermitted", &CharacterAbility::permitted);
}

} // namespace Kits
