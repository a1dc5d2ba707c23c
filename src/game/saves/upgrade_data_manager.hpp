// Saves which upgrades have been found and which shop items bought.
#pragma once

#include "game/player/upgrade_data.hpp"
#include "game/saves/record_store.hpp"

namespace Verdalis
{

class BasePurchasable;
class BaseUpgrade;

struct UpgradePersistentData
{
    /// The upgrades, and then the shop items.
    std::vector<UpgradeData> persistentUpgradeData;

    static void Describe(Type<UpgradePersistentData>& type);
};

class UpgradeDataManager : public RecordStore<UpgradePersistentData>
{
public:
    UpgradeDataManager();

    void TrackUpgrade(BaseUpgrade& upgrade);
    void TrackPurchasable(BasePurchasable& item);

    // These take it away if it has been collected.
    static void InitializeUpgrade(BaseUpgrade& upgrade);
    static void InitializePurchasable(BasePurchasable& item);

    static void Describe(Type<UpgradeDataManager>& type);

private:
    UpgradePersistentData Gather() const override;
    void Install(const UpgradePersistentData& record) override;
    void Restore() override;

    std::vector<Ref<BasePurchasable>> purchasableItems;
    std::vector<Ref<BaseUpgrade>> upgradeItems;
};

} // namespace Verdalis
