/*
 * Hands each upgrade on to the bound player and keeps no state besides that reference. Limits,
 * records and effects are all the player's business.
 */
#include "game/player/upgrade_manager.hpp"

#include "engine/engine.hpp"
#include "game/player/player_controller.hpp"

namespace Verdalis
{

// Has to come before the other methods, which use the reference unchecked. Binding again replaces
// the earlier player.
void UpgradeManager::BindPlayer(PlayerController& player)
{
    playerController = player;
}

void UpgradeManager::UnlockWasteCollection(WasteType kind)
{
    playerController->UnlockWasteCollection(kind);
}

void UpgradeManager::UnlockGun()
{
    playerController->UnlockGun();
}

void UpgradeManager::UnlockDoubleJump()
{
    playerController->UnlockDoubleJump();
}

void UpgradeManager::UnlockWasteCollector()
{
    playerController->UnlockWasteCollector();
}

void UpgradeManager::UpgradeMaxHP()
{
    playerController->UpgradeMaxHP();
}

void UpgradeManager::UpgradeDamage()
{
    playerController->UpgradeDamage();
}

} // namespace Verdalis
