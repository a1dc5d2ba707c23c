// The base of what steers a character: the player's buttons, or a monster's habits.
#pragma once

#include "engine/scene/component.hpp"
#include "kits/platformer/movement/movement.hpp"

namespace Kits
{

class Character;

struct CharacterIntent
{
    MovementInput Movement;
    bool Shoot = false;
};

class CharacterBrain : public Component
{
public:
    /// Asked once in each fixed step.
    virtual CharacterIntent Think(const Character& character) = 0;
};

} // namespace Kits
