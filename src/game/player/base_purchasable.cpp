/*
 * Sells an upgrade to the player for pieces of one currency. Interact compares the price with what
 * the inventory holds and goes on to the refusal or to the purchase, both of which a subclass can
 * replace. A purchase marks the record as collected and deactivates the item, and the same mark
 * keeps the prompt from showing.
 */
#include "game/player/base_purchasable.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/widgets/image.hpp"
#include "game/player/main_inventory.hpp"
#include "game/player/purchasable_text.hpp"
#include "game/player/upgrade_manager.hpp"
#include "game/rooms/player_interactable_controller.hpp"
#include "game/rooms/prompts.hpp"
#include "game/rooms/waste_pickup.hpp"
#include "game/saves/upgrade_data_manager.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/topics.hpp"
#include "kits/inventory/inventory.hpp"

namespace Verdalis
{

void BasePurchasable::OnCreate()
{
    BaseInteractable::OnCreate();
    // An inventory that was assigned beforehand is kept; the scene's is only a fallback.
    if (!mainInventory)
        mainInventory = FindMainInventory(GetWorld());
    dataManager->TrackPurchasable(*this);
}

void BasePurchasable::OnBegin()
{
    BaseInteractable::OnBegin();
    // A PurchasableText must lie below this object, as the result is used without a check.
    priceText = GetComponentInChildren<PurchasableText>();
    priceText->SetTextColorByCurrencyType(CurrencyType->WasteType, Price);
}

void BasePurchasable::OnContactEnter(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::PLAYER) && !UpgradeData.Collected)
        Prompts::Show(*promptImage);
}

void BasePurchasable::OnContactExit(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::PLAYER) && !UpgradeData.Collected)
        Prompts::Hide(*promptImage);
}

void BasePurchasable::Interact()
{
    // Only the first slot that holds the currency pays.
    if ((mainInventory ? mainInventory->QuantityInFirstSlot(CurrencyType->Item->ItemID()) : 0) < Price)
        ShowNotEnoughMoneyPrompt();
    else
        PurchaseItem();
}

void BasePurchasable::ShowNotEnoughMoneyPrompt()
{
    Denied.Play(*this);
    Publish(Topics::HUD::NOT_ENOUGH_MONEY, CurrencyType->WasteType);
}

void BasePurchasable::PurchaseItem()
{
    // No slot is found when there is no inventory or, at a price of 0, no such currency; then
    // nothing is taken.
    if (const auto slot = mainInventory ? mainInventory->FindSlot(CurrencyType->Item->ItemID()) : std::nullopt)
        mainInventory->RemoveItem(*slot, Price);
    // Set before the effect runs, so that an effect which reads the record finds it collected.
    UpgradeData.Collected = true;
    ExceuteItemEffect();
    Bought.Play(*this);
    playerInteractableController->ResetTrackedInteractable();
    DestroySelf();
    // Comes last, when the payment and the effect are done, so the HUD is told of the final state.
    Publish(Topics::HUD::UPDATE_HUD);
}

void BasePurchasable::Describe(Type<BasePurchasable>& type)
{
    using Self = BasePurchasable;
    type.Base<BaseInteractable>()
        .Field("UpgradeManager", &Self::UpgradeManager, InjectAttribute{}, NonPublic{})
        .Field("playerInteractableController", &Self::playerInteractableController, InjectAttribute{}, NonPublic{})
        .Field("dataManager", &Self::dataManager, InjectAttribute{}, NonPublic{})
        .Field("promptImage", &Self::promptImage, NonPublic{})
        .Field("UpgradeData", &Self::UpgradeData)
        .Field("Price", &Self::Price)
        .Field("CurrencyType", &Self::CurrencyType)
        .Field("mainInventory", &Self::mainInventory, NonPublic{})
        .Field("Bought", &Self::Bought)
        .Field("Denied", &Self::Denied);
}

} // namespace Verdalis
