// A shop item, which the player buys with collected plastic by interacting with it.
#pragma once

#include "game/player/upgrade_data.hpp"
#include "game/rooms/base_interactable.hpp"
#include "kits/tools/feedback.hpp"

namespace Vessa
{
class Image;
}

namespace Kits
{
class Inventory;
}

namespace Verdalis
{

class PlayerInteractableController;
class PurchasableText;
class UpgradeDataManager;
class UpgradeManager;
class WastePickup;

class BasePurchasable : public BaseInteractable
{
public:
    Verdalis::UpgradeData UpgradeData;
    /// That many pieces like this one, which is usually a template.
    int Price = 0;
    Ref<WastePickup> CurrencyType;
    Feedback Bought;
    Feedback Denied;

    void Interact() override;
    /// Takes it out of the shop by deactivating it; its record stays for the save.
    void DestroySelf() { GetObject().SetActive(false); }

    void OnCreate() override;
    void OnBegin() override;
    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;

    static void Describe(Type<BasePurchasable>& type);

protected:
    virtual void ExceuteItemEffect() = 0;
    virtual void PurchaseItem();
    virtual void ShowNotEnoughMoneyPrompt();

    Ref<Verdalis::UpgradeManager> UpgradeManager;

private:
    Ref<PlayerInteractableController> playerInteractableController;
    Ref<UpgradeDataManager> dataManager;
    Ref<PurchasableText> priceText;
    Ref<Image> promptImage;
    /// Left empty, it is the scene's.
    Ref<Inventory> mainInventory;
};

} // namespace Verdalis
