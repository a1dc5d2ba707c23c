/*
 * Passes each purchase on to the UpgradeManager. The level limits are checked further on, in
 * PlayerController, not here.
 */
#include "game/player/purchasables.hpp"

#include "engine/engine.hpp"
#include "game/player/upgrade_manager.hpp"

namespace Verdalis
{

void MaxHPUpgrade::ExceuteItemEffect()
{
    UpgradeManager->UpgradeMaxHP();
}

void WeaponDamageUpgrade::ExceuteItemEffect()
{
    UpgradeManager->UpgradeDamage();
}

void WasteCollectorUpgrade::ExceuteItemEffect()
{
    UpgradeManager->UnlockWasteCollector();
}

} // namespace Verdalis
