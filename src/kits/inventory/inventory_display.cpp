/*
 * Mirrors one inventory in a grid of slot widgets. Creation finds the inventory, builds the
 * widgets and subscribes to its changes. From then on Select does all the drawing: it settles
 * which slot is selected, then repaints the slots and the details. Using an item only calls the
 * inventory, and the redraw comes back through ContentChanged.
 */
#include "kits/inventory/inventory_display.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/text.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/inventory/inventory_events.hpp"
#include "kits/inventory/inventory_slot.hpp"

#include <algorithm>

namespace Kits
{

void InventoryDisplay::OnCreate()
{
    inventory = Inventory::Find(GetWorld(), TargetInventoryName);
    if (!inventory)
        throw InvalidOperationException("There is no inventory \"" + TargetInventoryName + "\" to display");

    // The widgets are made once, from the Capacity at this moment.
    while (std::cmp_less(slots.size(), inventory->Capacity))
        AddSlot();
    UseButton->Clicked.Add(*this, [this] { UseSelected(); });
    GetWorld().Get<InventoryEvents>().ContentChanged.Add(*this,
                                                         [this](const InventoryEvent&)
                                                         {
                                                             // Changes are ignored while the panel is hidden,
                                                             // since OnActivate redraws it. The event may name
                                                             // another inventory, in which case the redraw merely
                                                             // repeats what is shown.
                                                             if (IsActiveAndEnabled())
                                                                 Select(selected);
                                                         });
}

void InventoryDisplay::AddSlot()
{
    // Taken before the widget is appended, so it equals the widget's position. The handlers below
    // capture it by value.
    const std::size_t index = slots.size();
    const Ref<InventorySlot> slot = GetWorld().Scenes().Instantiate(*SlotPrefab, &Grid->GetObject());
    slots.push_back(slot);

    // The mouse moves the focus too, but must not change the selection on its way to the use button.
    slot->Focused.Add(*this,
                      [this, index]
                      {
                          if (GetWorld().Get<Input>().LastDevice() == InputDevice::Keys)
                              Select(index);
                      });
    // With slot 2 selected, a click on slot 2 uses its item, while a click on slot 4 only selects
    // that one.
    slot->Clicked.Add(*this, [this, index] { index == selected ? UseSelected() : Select(index); });
}

void InventoryDisplay::OnActivate()
{
    // The reference is empty when OnCreate found no inventory and threw.
    if (inventory)
        Select(MostLikelySlot());
}

std::size_t InventoryDisplay::MostLikelySlot() const
{
    const std::vector<ItemStack>& content = inventory->Content();
    const auto found =
        std::ranges::find_if(content, [this](const ItemStack& stack) { return stack.Item->IsCalledFor(GetWorld()); });
    // Falls back to the first slot, which Select also accepts for an empty inventory.
    return found == content.end() ? 0 : static_cast<std::size_t>(found - content.begin());
}

void InventoryDisplay::Select(std::size_t slot)
{
    const std::vector<ItemStack>& content = inventory->Content();
    // Keeps the selection on a filled slot. If slot 2 of three is used up, two stacks remain and
    // min(2, 1) selects slot 1.
    selected = content.empty() ? 0 : std::min(slot, content.size() - 1);
    // Widgets beyond the content get null and show as empty. Show keeps no pointer, so later
    // changes to the vector do no harm.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->Show(i < content.size() ? &content[i] : nullptr, i == selected);

    Details->SetActive(!content.empty());
    EmptyNotice->SetActive(content.empty());
    // The old texts stay in place, hidden along with the details.
    if (content.empty())
        return;

    const InventoryItem& item = *content[selected].Item;
    DetailIcon->Sprite = item.Icon;
    NameLabel->SetText(item.ItemName);
    DescriptionLabel->SetText(item.Description);
    UseButton->GetObject().SetActive(item.Usable);
    UseHint->SetActive(item.Usable && !item.IsCalledFor(GetWorld()));
    // Comes after Show, which has made this slot interactable again.
    slots.at(selected)->Focus();
}

void InventoryDisplay::UseSelected()
{
    // A refusal needs no handling here. A use that leaves the content alone raises no event, so
    // nothing is redrawn.
    inventory->UseItem(selected);
}

void InventoryDisplay::Describe(Type<InventoryDisplay>& type)
{
    type.Base<Component>()
        .Field("TargetInventoryName", &InventoryDisplay::TargetInventoryName)
        .Field("Grid", &InventoryDisplay::Grid)
        .Field("SlotPrefab", &InventoryDisplay::SlotPrefab)
        .Field("Details", &InventoryDisplay::Details)
        .Field("DetailIcon", &InventoryDisplay::DetailIcon)
        .Field("NameLabel", &InventoryDisplay::NameLabel)
        .Field("DescriptionLabel", &InventoryDisplay::DescriptionLabel)
        .Field("EmptyNotice", &InventoryDisplay::EmptyNotice)
        .Field("UseButton", &InventoryDisplay::UseButton)
        .Field("UseHint", &InventoryDisplay::UseHint);
}

} // namespace Kits
