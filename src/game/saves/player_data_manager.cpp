/*
 * Carries the player's record between PlayerController and the preferences store, together with
 * the inventory. InitializePlayer has to run first, since it sets the player that the other
 * methods use; it loads the record and, if one could be read, replays it through the player's own
 * methods. Loading changes only PlayerData and the inventory, while Replay makes the player and
 * the life count follow. StoreState goes the other way and refreshes health and lives before it
 * writes.
 */
#include "game/saves/player_data_manager.hpp"

#include "engine/engine.hpp"
#include "game/player/main_inventory.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/upgrade_manager.hpp"
#include "game/saves/saved_records.hpp"
#include "game/startup/constants.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/platformer/level/game_manager.hpp"

#include <algorithm>

namespace Verdalis
{
namespace
{

/// Seconds after the player's creation.
constexpr float GunDelay = 0.2f;

/// A game that was saved had at least one life left, and some health. A kind that does not exist is dropped.
PlayerData BroughtIntoRange(const PlayerData& saved, int healthAtFirstLevel, int mostLives)
{
    PlayerData data = saved;
    data.MaxHPLevel = std::clamp(saved.MaxHPLevel, 1, UpgradeManager::MAX_HEALTH_LEVEL);
    data.DamageLevel = std::clamp(saved.DamageLevel, 1, UpgradeManager::MAX_DAMAGE_LEVEL);
    // The lower bound gives way when mostLives is below 1, as std::clamp needs its bounds in
    // order: with mostLives 0 the result is 0.
    data.NumberOfLives = std::clamp(saved.NumberOfLives, std::min(mostLives, 1), mostLives);
    // Uses the clamped level, so it must follow the line that sets it; level 1 adds nothing, level
    // 3 two upgrade values.
    const int mostHealth = healthAtFirstLevel + (data.MaxHPLevel - 1) * UpgradeManager::HEALTH_UPGRADE_VALUE;
    data.CurrentHealth = std::max(std::min(saved.CurrentHealth, mostHealth), 1);

    // Rebuilt in saved order without repeats: 0, 0, -1 leaves a single 0.
    data.UnlockedWasteTypes.clear();
    for (const WasteType kind : saved.UnlockedWasteTypes)
    {
        const bool exists = static_cast<int>(kind) >= 0 && static_cast<int>(kind) < WasteTypeCount;
        if (exists && std::ranges::count(data.UnlockedWasteTypes, kind) == 0)
            data.UnlockedWasteTypes.push_back(kind);
    }

    if (data != saved)
        Log::Warning("The saved player had values outside their ranges");
    return data;
}

} // namespace

void PlayerDataManager::InitializePlayer(PlayerController& newPlayer)
{
    player = newPlayer;
    healthAtFirstLevel = player->GetMaxHP();
    if (!playerInventory)
        playerInventory = FindMainInventory(GetWorld());
    CallLoadState();
    // The default record is not replayed, or a new game would start with its health of 1.
    if (isContinued)
        Replay();
}

void PlayerDataManager::LoadState(const PlayerData& /*state*/)
{
    if (!GetWorld().Get<Preferences>().HasKey(Constants::PlayerData::PLAYER_DATA))
    {
        Log::Warning("Player data was null!");
        player->PlayerData = {};
    }
    const auto saved = SavedRecords::Read<PlayerData>(GetWorld(), Constants::PlayerData::PLAYER_DATA);
    // Stays false for a damaged record too; PlayerData then keeps what it had, and nothing is
    // replayed.
    isContinued = saved.has_value();
    if (saved)
        player->PlayerData =
            BroughtIntoRange(*saved, healthAtFirstLevel, GameManager::Instance(GetWorld())->MaximumLives);
    playerInventory->LoadSavedInventory();
}

void PlayerDataManager::Replay()
{
    // A copy, so that the calls on the player below cannot change values still to be replayed.
    const PlayerData saved = player->PlayerData;
    player->SetCurrentMaxHP(saved.MaxHPLevel);
    player->SetCurrentHP(saved.CurrentHealth);
    if (saved.UnlockedDoubleJump)
        player->UnlockDoubleJump();
    if (saved.UnlockedWasteCollector)
        player->UnlockWasteCollector();
    for (const WasteType kind : saved.UnlockedWasteTypes)
        player->UnlockWasteCollection(kind);

    GameManager& game = *GameManager::Instance(GetWorld());
    // Lives can only go down here: from 3 with 1 saved, LoseLife runs until CurrentLives is 1,
    // while a saved count above the current one changes nothing.
    while (game.CurrentLives > saved.NumberOfLives)
        game.LoseLife();
    if (saved.UnlockedGun)
        WaitFor(GunDelay).Then([this] { player->UnlockGun(); });
}

PlayerData PlayerDataManager::StoreState()
{
    PlayerData& data = player->PlayerData;
    data.CurrentHealth = player->GetCurrentHP();
    data.NumberOfLives = GameManager::Instance(GetWorld())->CurrentLives;
    SavedRecords::Write(GetWorld(), Constants::PlayerData::PLAYER_DATA, data);
    playerInventory->SaveInventory();
    return data;
}

void PlayerDataManager::Describe(Type<PlayerDataManager>& type)
{
    type.Base<CoreBaseBehaviour>().Field("playerInventory", &PlayerDataManager::playerInventory, NonPublic{});
}

} // namespace Verdalis
