/*
 * Turns each find into a call on the UpgradeManager, which passes it to the player.
 */
#include "game/player/upgrades.hpp"

#include "engine/engine.hpp"
#include "game/player/upgrade_manager.hpp"

namespace Verdalis
{

void DoubleJumpUpgrade::ExecuteItemEffect()
{
    UpgradeManager->UnlockDoubleJump();
}

void GunUpgrade::ExecuteItemEffect()
{
    UpgradeManager->UnlockGun();
}

void WasteCollectUpgrade::ExecuteItemEffect()
{
    // One class serves all kinds of plastic: the kind comes from the described field and is PET
    // unless set otherwise.
    UpgradeManager->UnlockWasteCollection(unlocksWasteType);
}

void WasteCollectUpgrade::Describe(Type<WasteCollectUpgrade>& type)
{
    type.Base<BaseUpgrade>().Field("unlocksWasteType", &WasteCollectUpgrade::unlocksWasteType, NonPublic{});
}

} // namespace Verdalis
