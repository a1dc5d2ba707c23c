// Lets a character fly in any direction, free of gravity.
#pragma once

#include "kits/platformer/characters/character_ability.hpp"

namespace Kits
{

class CharacterFly : public CharacterAbility
{
public:
    FlightRules Rules;

    void Contribute(MovementRules& rules) const override;

    static void Describe(Type<CharacterFly>& type);
};

} // namespace Kits
