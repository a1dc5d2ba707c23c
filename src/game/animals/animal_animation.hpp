// Plays each action as the animator's state of the same name in lower case.
#pragma once

#include "game/animals/character_animation.hpp"

namespace Verdalis
{

class AnimalAnimation : public CharacterAnimation
{
public:
    void SetAnimation(Verdalis::Acting action) override;
};

} // namespace Verdalis
