// The panel that shows an inventory for as long as its object is active. Arrows, or a tap, select a slot and show what
// is in it; Enter, a second tap or the use button use that.
#pragma once

#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Vessa
{
class Button;
class GridLayoutGroup;
class Image;
class TextGraphic;
} // namespace Vessa

namespace Kits
{

class Inventory;
class InventorySlot;

class InventoryDisplay : public Component
{
public:
    std::string TargetInventoryName = "MainInventory";

    /// Is filled with a copy of the slot's template for each slot of the inventory.
    Ref<GridLayoutGroup> Grid;
    Ref<InventorySlot> SlotPrefab;

    /// The selected item. The details give way to the notice when the inventory is empty.
    Ref<SceneObject> Details;
    Ref<Image> DetailIcon;
    Ref<TextGraphic> NameLabel;
    Ref<TextGraphic> DescriptionLabel;
    Ref<SceneObject> EmptyNotice;
    /// Shows only for an item that can be used, and the hint beside it while that is not called for.
    Ref<Button> UseButton;
    Ref<SceneObject> UseHint;

    void OnCreate() override;
    void OnActivate() override;

    static void Describe(Type<InventoryDisplay>& type);

private:
    void AddSlot();
    std::size_t MostLikelySlot() const;
    void Select(std::size_t slot);
    void UseSelected();

    Ref<Inventory> inventory;
    std::vector<Ref<InventorySlot>> slots;
    std::size_t selected = 0;
};

} // namespace Kits
