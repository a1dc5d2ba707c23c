/*
 * Describes the player's record field by field, each under its member's name.
 */
#include "game/player/player_data.hpp"

#include "engine/engine.hpp"

namespace Verdalis
{

// A new member of the struct needs its own entry here to be part of the description. The defaulted
// comparison, by contrast, takes in new members by itself.
void PlayerData::Describe(Type<PlayerData>& type)
{
    type.Field("MaxHPLevel", &PlayerData::MaxHPLevel)
        .Field("DamageLevel", &PlayerData::DamageLevel)
        .Field("UnlockedDoubleJump", &PlayerData::UnlockedDoubleJump)
        .Field("UnlockedWasteCollector", &PlayerData::UnlockedWasteCollector)
        .Field("UnlockedGun", &PlayerData::UnlockedGun)
        .Field("UnlockedWasteTypes", &PlayerData::UnlockedWasteTypes)
        .Field("NumberOfLives", &PlayerData::NumberOfLives)
        .Field("CurrentHealth", &PlayerData::CurrentHealth)
        .Field("CurrentCheckpointID", &PlayerData::CurrentCheckpointID);
}

} // namespace Verdalis
