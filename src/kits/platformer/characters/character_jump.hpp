// Lets a character jump: once from the ground, and the rest of its jumps in the air.
#pragma once

#include "kits/platformer/characters/character_ability.hpp"
#include "kits/tools/feedback.hpp"

namespace Kits
{

class CharacterJump : public CharacterAbility
{
public:
    int NumberOfJumps = 1;
    JumpRules Rules;
    Feedback Jumped;
    Feedback JumpedInAir;

    void Contribute(MovementRules& rules) const override;
    void Act(const Character& character, const CharacterIntent& intent) override;

    static void Describe(Type<CharacterJump>& type);
};

} // namespace Kits
