// What is saved of the player.
#pragma once

#include "engine/core/type_fwd.hpp"
#include "game/rooms/waste_type.hpp"

#include <vector>

namespace Verdalis
{

struct PlayerData
{
    int MaxHPLevel = 1;
    int DamageLevel = 1;
    bool UnlockedDoubleJump = false;
    bool UnlockedWasteCollector = false;
    bool UnlockedGun = false;
    /// In the order of their unlocking, each once.
    std::vector<WasteType> UnlockedWasteTypes;
    int NumberOfLives = 5;
    int CurrentHealth = 1;
    /// Part of the saved form, and always 0: the checkpoint has a record of its own.
    int CurrentCheckpointID = 0;

    bool operator==(const PlayerData&) const = default;

    static void Describe(Type<PlayerData>& type);
};

} // namespace Verdalis
