// An upgrade that lies in the world or in a chest, and takes effect when the player touches it.
#pragma once

#include "game/player/upgrade_data.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kits/tools/feedback.hpp"

namespace Kits
{
class InventoryItem;
}

namespace Verdalis
{

class UpgradeDataManager;
class UpgradeManager;

class BaseUpgrade : public CoreBaseBehaviour
{
public:
    Verdalis::UpgradeData UpgradeData;
    Feedback PickedUp;
    /// Optional: the picture and the words with which the HUD announces it.
    std::shared_ptr<InventoryItem> Notice;

    virtual void PickUp();
    /// Takes it out of the world by deactivating it; its record stays for the save.
    void DestroySelf() { GetObject().SetActive(false); }

    void OnCreate() override;
    void OnContactEnter(Collider2D& other) override;

    static void Describe(Type<BaseUpgrade>& type);

protected:
    virtual void ExecuteItemEffect() = 0;

    Ref<Verdalis::UpgradeManager> UpgradeManager;

private:
    Ref<UpgradeDataManager> dataManager;
};

} // namespace Verdalis
