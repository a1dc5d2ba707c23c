/*
 * Keeps one HUD block in step with the inventory and the unlocked containers. Topic messages
 * arrive for any kind of waste, and the handlers drop those that are not for the tracked kind. The
 * colours depend on the waste controller, which is looked up half a second after a refresh and
 * then kept; until it is found, the block counts as locked and shows zero. The count is refreshed
 * after a delay on request, and at once when the inventory reports a change.
 */
#include "game/hud/upgrade_state_controller.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "game/player/main_inventory.hpp"
#include "game/rooms/player_waste_collect_controller.hpp"
#include "game/rooms/waste_pickup.hpp"
#include "game/startup/topics.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/inventory/inventory_events.hpp"

namespace Verdalis
{
namespace
{

/// For the player to be set up, and for a collection to reach the inventory.
constexpr float RefreshDelaySeconds = 0.5f;
// An odd number of back-and-forth loops ends on the flash colour: rest to red, red to rest, rest
// to red. Flash therefore adds a last tint back to rest, which makes four steps of 0.25 seconds,
// one second in all.
constexpr int FlashLoops = 3;

// The resting colour is passed in, not read from the image, because a flash that is cut short
// leaves the image somewhere between the two colours. Resetting to it first makes repeated flashes
// start and end alike.
void Flash(Image& image, Color color, Color rest = Color::White())
{
    constexpr float seconds = UpgradeStateController::ANIMATION_DURATION;
    Tweens::Kill(image);
    image.Color = rest;
    Tweens::Tint(image, color, seconds)
        .SetLoops(FlashLoops, LoopType::BackAndForth)
        .OnComplete([&image, rest] { Tweens::Tint(image, rest, seconds); });
}

} // namespace

void UpgradeStateController::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    if (!mainInventory)
        mainInventory = FindMainInventory(GetWorld());

    Subscribe<WasteType>(Topics::HUD::NOT_ENOUGH_MONEY, [this](WasteType kind) { OnNotEnoughMoney(kind); });
    Subscribe<WasteType>(Topics::HUD::NOT_UNLOCKED, [this](WasteType kind) { OnNotUnlocked(kind); });
    Subscribe<WasteType>(Topics::HUD::UNLOCKED_CONTAINER, [this](WasteType kind) { OnUnlocked(kind); });
    Subscribe(Topics::HUD::UPDATE_HUD, [this] { UpdateHUD(); });

    // A quest's reward comes without a topic, and a collection may end just after the delayed refresh.
    GetWorld().Get<InventoryEvents>().ContentChanged.Add(*this, [this](const InventoryEvent&) { ShowCount(); });
}

void UpgradeStateController::OnTick()
{
    CoreBaseBehaviour::OnTick();
    isPlaying = true;
}

void UpgradeStateController::UpdateHUD()
{
    RefreshColors();
    RefreshCount();
}

void UpgradeStateController::RefreshColors()
{
    // Once the controller is known the colours change without delay. Before that, each call
    // schedules a lookup of its own; if that finds nothing, the colours stay as they are until a
    // later UpdateHUD tries again.
    if (wasteCollectController)
    {
        ApplyColors();
        return;
    }
    Invoke(
        [this]
        {
            wasteCollectController = GetWorld().Scenes().FindComponent<PlayerWasteCollectController>();
            if (wasteCollectController)
                ApplyColors();
        },
        RefreshDelaySeconds);
}

void UpgradeStateController::ApplyColors()
{
    const float alpha = IsUnlocked() ? 1 : NOT_UNLOCKED_ALPHA;
    const std::initializer_list<Ref<Graphic>> parts = {
        upgradeBackground, unlockBackground, quantityBackground, upgradeImage, unlockImage, quantityText, nameText};
    // Only the alpha is animated, so the parts keep their tint.
    for (const Ref<Graphic>& part : parts)
        Tweens::Fade(*part, alpha, ANIMATION_DURATION);
}

void UpgradeStateController::RefreshCount()
{
    // The amount is read when the delay ends, not when the refresh is asked for, so several
    // requests in a row each write what is current by then.
    Invoke([this] { ShowCount(); }, RefreshDelaySeconds);
}

void UpgradeStateController::ShowCount()
{
    // IsUnlocked is false until the controller has been found, so a block with five pieces in the
    // inventory still shows 0 before then, as it does while its container is locked.
    const bool counts = mainInventory && mainInventory->TargetTransform && IsUnlocked();
    quantityText->SetText(
        std::to_string(counts ? mainInventory->QuantityInFirstSlot(trackedWasteType->Item->ItemID()) : 0));
}

bool UpgradeStateController::IsUnlocked() const
{
    return wasteCollectController && wasteCollectController->IsWasteTypeUnlocked(trackedWasteType->WasteType);
}

void UpgradeStateController::OnUnlocked(WasteType kind)
{
    if (kind != trackedWasteType->WasteType || !isPlaying)
        return;

    // A refusal that is still flashing would end on the look of a locked block.
    Tweens::Kill(*upgradeBackground);
    // The current alpha is kept here; bringing the block to full opacity is left to ApplyColors.
    upgradeBackground->Color = Color::White().WithAlpha(upgradeBackground->Color.a);

    GetWorld().Get<Input>().SetCursorVisible(true);
    Display(foundContainerPanel);
}

void UpgradeStateController::OnNotEnoughMoney(WasteType kind)
{
    if (kind == trackedWasteType->WasteType)
        Flash(*quantityBackground, Color::Red());
}

void UpgradeStateController::OnNotUnlocked(WasteType kind)
{
    if (kind == trackedWasteType->WasteType)
        Flash(*upgradeBackground, Color::Red(), Color::White().WithAlpha(NOT_UNLOCKED_ALPHA));
}

void UpgradeStateController::OnWasteCollected()
{
    // The flash starts at once, while the count that this handler asks for follows half a second
    // later, unless an inventory event writes it sooner.
    Flash(*quantityBackground, Color::Green());
    RefreshCount();
}

void UpgradeStateController::OnWasteUsed()
{
    Flash(*quantityBackground, Color::Blue());
    RefreshCount();
}

void UpgradeStateController::Describe(Type<UpgradeStateController>& type)
{
    // wasteCollectController and isPlaying are not registered, as they are filled in at run time
    // and not by the scene.
    type.Base<CoreBaseBehaviour>()
        .Field("trackedWasteType", &UpgradeStateController::trackedWasteType)
        .Field("mainInventory", &UpgradeStateController::mainInventory)
        .Field("upgradeBackground", &UpgradeStateController::upgradeBackground)
        .Field("upgradeImage", &UpgradeStateController::upgradeImage)
        .Field("unlockBackground", &UpgradeStateController::unlockBackground)
        .Field("unlockImage", &UpgradeStateController::unlockImage)
        .Field("quantityBackground", &UpgradeStateController::quantityBackground)
        .Field("quantityText", &UpgradeStateController::quantityText)
        .Field("nameText", &UpgradeStateController::nameText)
        .Field("foundContainerPanel", &UpgradeStateController::foundContainerPanel)
        .Method("OnWasteCollected", &UpgradeStateController::OnWasteCollected)
        .Method("OnWasteUsed", &UpgradeStateController::OnWasteUsed);
}

} // namespace Verdalis
