/*
 * Keeps upgrades and purchasable items in two lists but saves both in one vector. When the store
 * begins, Install sets the Collected flags by UpgradeId, and Restore then has the collected
 * objects destroy themselves. The two Initialize methods are static and read just the object's own
 * flag, so that flag must be in place before they are called.
 */
#include "game/saves/upgrade_data_manager.hpp"

#include "engine/engine.hpp"
#include "game/player/base_purchasable.hpp"
#include "game/player/base_upgrade.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/execution_orders.hpp"

namespace Verdalis
{

void UpgradePersistentData::Describe(Type<UpgradePersistentData>& type)
{
    type.Field("persistentUpgradeData", &UpgradePersistentData::persistentUpgradeData);
}

UpgradeDataManager::UpgradeDataManager() : RecordStore(Constants::PlayerData::UPGRADE_DATA) {}

void UpgradeDataManager::TrackUpgrade(BaseUpgrade& upgrade)
{
    upgradeItems.emplace_back(upgrade);
}

void UpgradeDataManager::TrackPurchasable(BasePurchasable& item)
{
    purchasableItems.emplace_back(item);
}

void UpgradeDataManager::InitializeUpgrade(BaseUpgrade& upgrade)
{
    if (upgrade.UpgradeData.Collected)
        upgrade.DestroySelf();
}

void UpgradeDataManager::InitializePurchasable(BasePurchasable& item)
{
    if (item.UpgradeData.Collected)
        item.DestroySelf();
}

UpgradePersistentData UpgradeDataManager::Gather() const
{
    UpgradePersistentData record;
    for (const Ref<BaseUpgrade>& upgrade : upgradeItems)
        record.persistentUpgradeData.push_back(upgrade->UpgradeData);
    for (const Ref<BasePurchasable>& item : purchasableItems)
        record.persistentUpgradeData.push_back(item->UpgradeData);
    return record;
}

void UpgradeDataManager::Install(const UpgradePersistentData& record)
{
    // Generic, because it serves both lists, whose element types differ.
    const auto idOf = [](const auto& item) { return item.UpgradeData.UpgradeId; };
    for (const UpgradeData& saved : record.persistentUpgradeData)
    {
        // Upgrades are searched first, so an id found in both lists reaches the upgrade alone; the
        // two kinds need distinct ids for both to be restored.
        if (const Ref<BaseUpgrade> upgrade = WithId(upgradeItems, saved.UpgradeId, idOf))
            upgrade->UpgradeData.Collected = saved.Collected;
        else if (const Ref<BasePurchasable> item = WithId(purchasableItems, saved.UpgradeId, idOf))
            item->UpgradeData.Collected = saved.Collected;
    }
}

void UpgradeDataManager::Restore()
{
    // Comes after Install, as the flags decide what goes; an object that the record does not name
    // goes by the flag it already has.
    for (const Ref<BasePurchasable>& item : purchasableItems)
        InitializePurchasable(*item);
    for (const Ref<BaseUpgrade>& upgrade : upgradeItems)
        InitializeUpgrade(*upgrade);
}

void UpgradeDataManager::Describe(Type<UpgradeDataManager>& type)
{
    type.Base<CoreBaseBehaviour>().Attribute(ExecutionOrders::UpgradeStore);
}

} // namespace Verdalis
