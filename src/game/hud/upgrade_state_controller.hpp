// The HUD's block for one kind of plastic: whether the player has its container, and how many pieces of it.
#pragma once

#include "game/rooms/waste_type.hpp"
#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Vessa
{
class Image;
class RichText;
} // namespace Vessa

namespace Kits
{
class Inventory;
}

namespace Verdalis
{

class PlayerWasteCollectController;
class WastePickup;

class UpgradeStateController : public CoreBaseBehaviour
{
public:
    /// Seconds of each fade.
    static constexpr float ANIMATION_DURATION = 0.25f;
    static constexpr float NOT_UNLOCKED_ALPHA = 0.33f;

    void UpdateHUD();

    /// These three concern only the block of that kind.
    void OnUnlocked(WasteType kind);
    void OnNotEnoughMoney(WasteType kind);
    void OnNotUnlocked(WasteType kind);

    /// Flashes that a scene may bind to its own events.
    void OnWasteCollected();
    void OnWasteUsed();

    void OnCreate() override;
    void OnTick() override;

    static void Describe(Type<UpgradeStateController>& type);

private:
    void RefreshColors();
    void ApplyColors();
    void RefreshCount();
    void ShowCount();
    bool IsUnlocked() const;

    Ref<WastePickup> trackedWasteType;
    /// The player's, unless the scene names one.
    Ref<Inventory> mainInventory;
    Ref<Image> upgradeBackground;
    Ref<Image> upgradeImage;
    Ref<Image> unlockBackground;
    Ref<Image> unlockImage;
    Ref<Image> quantityBackground;
    Ref<RichText> quantityText;
    Ref<RichText> nameText;
    Ref<Vessa::RectTransform> foundContainerPanel;
    Ref<PlayerWasteCollectController> wasteCollectController;

    /// False while the scene starts, when the containers of the saved game are unlocked again: they are no news.
    bool isPlaying = false;
};

} // namespace Verdalis
