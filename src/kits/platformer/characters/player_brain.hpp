// Makes its character the player, steered by the input manager.
#pragma once

#include "kits/platformer/characters/character_brain.hpp"

namespace Kits
{

class PlayerBrain : public CharacterBrain
{
public:
    CharacterIntent Think(const Character& character) override;
};

} // namespace Kits
