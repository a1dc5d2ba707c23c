/*
 * Paints one cell for a stack or for none, setting every part on each call so that nothing remains
 * of the stack shown before.
 */
#include "kits/inventory/inventory_slot.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "kits/inventory/inventory.hpp"

namespace Kits
{

void InventorySlot::Show(const ItemStack* stack, bool isSelected)
{
    Interactable = stack != nullptr;
    Icon->Sprite = stack ? stack->Item->Icon : nullptr;
    // Also hides the image for an item that has no icon.
    Icon->GetObject().SetActive(Icon->Sprite != nullptr);
    QuantityLabel->SetText(stack && stack->Quantity > 1 ? std::to_string(stack->Quantity) : "");
    // An empty inventory still has slot 0 selected, so the mark needs a stack too.
    SelectionMark->SetActive(stack && isSelected);
}

void InventorySlot::Describe(Type<InventorySlot>& type)
{
    type.Base<Button>()
        .Field("Icon", &InventorySlot::Icon)
        .Field("QuantityLabel", &InventorySlot::QuantityLabel)
        .Field("SelectionMark", &InventorySlot::SelectionMark);
}

} // namespace Kits
