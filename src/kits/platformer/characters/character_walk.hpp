// Lets a character move sideways, on the ground and in the air.
#pragma once

#include "kits/platformer/characters/character_ability.hpp"
#include "kits/tools/feedback.hpp"

namespace Kits
{

class CharacterWalk : public CharacterAbility
{
public:
    WalkRules Rules;
    /// Units between two footsteps.
    float Stride = 1.4f;
    Feedback Footstep;

    void Contribute(MovementRules& rules) const override;
    void Act(const Character& character, const CharacterIntent& intent) override;

    static void Describe(Type<CharacterWalk>& type);

private:
    float walked = 0;
};

} // namespace Kits
