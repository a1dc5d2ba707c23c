// The base of the things that a character can do. Each is a component on the character's object.
#pragma once

#include "kits/platformer/characters/character_brain.hpp"

namespace Kits
{

class CharacterAbility : public Component
{
public:
    bool AbilityPermitted() const { return permitted; }
    void PermitAbility(bool value) { permitted = value; }

    // The character calls these while the ability is enabled and permitted.

    /// Adds its part to the rules of movement.
    virtual void Contribute(MovementRules& /*rules*/) const {}
    /// In each fixed step, after the character has moved.
    virtual void Act(const Character& /*character*/, const CharacterIntent& /*intent*/) {}

    static void Describe(Type<CharacterAbility>& type);

private:
    bool permitted = true;
};

} // namespace Kits
