/*
 * Keeps a packed list of stacks. Adding and loading both go through Store, while using and
 * dropping take items out through RemoveItem. Each successful add or removal, and each load,
 * raises ContentChanged. An item's own Use and Drop run in the middle of these methods and may
 * change the content, so the slot is checked again after them. A save holds asset paths and
 * quantities, from which loading fetches the items again.
 */
#include "kits/inventory/inventory.hpp"

#include "engine/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/resources.hpp"
#include "kits/inventory/inventory_events.hpp"
#include "kits/inventory/item_picker.hpp"
#include "kits/tools/saved_data.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Kits
{
namespace
{

struct SavedStack
{
    /// The asset's path.
    std::string Item;
    int Quantity = 0;

    static void Describe(Type<SavedStack>& type)
    {
        type.Field("Item", &SavedStack::Item).Field("Quantity", &SavedStack::Quantity);
    }
};

} // namespace

Ref<Inventory> Inventory::Find(World& world, std::string_view name)
{
    // If several inventories share a name, the first that the search yields is returned.
    for (const Ref<Inventory>& inventory : world.Scenes().FindComponents<Inventory>(Include::Inactive))
    {
        if (inventory->Name() == name)
            return inventory;
    }
    return nullptr;
}

std::optional<std::size_t> Inventory::FindSlot(std::string_view itemId) const
{
    for (std::size_t slot = 0; slot < content.size(); ++slot)
    {
        // Items match by ID, not by pointer. The dereference relies on Store never letting a null
        // item in.
        if (content[slot].Item->ItemID() == itemId)
            return slot;
    }
    return std::nullopt;
}

int Inventory::QuantityInFirstSlot(std::string_view itemId) const
{
    const std::optional<std::size_t> slot = FindSlot(itemId);
    // With stacks of 10 and 4 of the same item, this gives 10, not 14.
    return slot ? content[*slot].Quantity : 0;
}

bool Inventory::AddItem(const std::shared_ptr<InventoryItem>& item, int quantity)
{
    if (!Store(item, quantity))
        return false;
    // ContentChanged goes out before ItemAdded; both come after the content is complete.
    AnnounceChange();
    GetWorld().Get<InventoryEvents>().ItemAdded.Raise({Name(), item, quantity});
    return true;
}

bool Inventory::Store(const std::shared_ptr<InventoryItem>& item, int quantity)
{
    if (!item || quantity <= 0)
        return false;

    // Example: the limit is 10, slot 0 holds 7 and 15 more arrive. Slot 0 takes 3, a new slot 1
    // takes 10 and a new slot 2 takes the last 2. With a Capacity of 2 the loop fails at slot 2,
    // and the inventory still holds its 7.
    const int limit = item->MaximumStack > 0 ? item->MaximumStack : std::numeric_limits<int>::max();
    // The work is done on a copy, so that running out of room halfway leaves the content
    // untouched.
    std::vector<ItemStack> filled = content;
    for (std::size_t slot = 0; quantity > 0; ++slot)
    {
        // Compares by value across signed and unsigned, so a negative Capacity means no room
        // rather than a huge number.
        if (std::cmp_greater_equal(slot, Capacity))
            return false;
        // The new stack is empty only for a moment: the limit is at least 1 and some quantity is
        // left, so it receives something below.
        if (slot == filled.size())
            filled.push_back({item, 0});
        if (filled[slot].Item->ItemID() != item->ItemID())
            continue;
        // A full stack takes 0 and the search moves on. Taking no more than the space left also
        // keeps the sum from overflowing.
        const int taken = std::min(quantity, limit - filled[slot].Quantity);
        filled[slot].Quantity += taken;
        quantity -= taken;
    }
    content = std::move(filled);
    return true;
}

bool Inventory::RemoveItem(std::size_t slot, int quantity)
{
    // A quantity of 0 is accepted: nothing is taken, but the change is still announced.
    if (slot >= content.size() || quantity < 0 || quantity > content[slot].Quantity)
        return false;
    content[slot].Quantity -= quantity;
    // Later stacks move up, so an index kept from before a removal may now name another item.
    std::erase_if(content, [](const ItemStack& stack) { return stack.Quantity == 0; });
    AnnounceChange();
    return true;
}

bool Inventory::UseItem(std::size_t slot)
{
    // This shared pointer keeps the item alive even if its use removes it from the content.
    const std::shared_ptr<InventoryItem> item = slot < content.size() ? content[slot].Item : nullptr;
    if (!item || !item->Usable || !item->Use(GetWorld()))
        return false;

    // The use may have changed the content.
    const bool hasMoved = slot >= content.size() || content[slot].Item != item;
    // If the item has left its slot, one is taken from the first stack with the same ID. If none
    // is left, nothing is taken, and the use still counts as a success.
    if (const auto source = hasMoved ? FindSlot(item->ItemID()) : slot; source && item->Consumable)
        RemoveItem(*source, 1);
    return true;
}

bool Inventory::DropItem(std::size_t slot)
{
    if (slot >= content.size())
        return false;

    // Without a picker to leave behind, and a place for it, the items would be lost.
    const auto [item, quantity] = content[slot];
    const Ref<ItemPicker> original = item->Prefab ? item->Prefab->GetComponent<ItemPicker>() : nullptr;
    // The item's own Drop comes last, so it runs only when a picker can be left behind.
    if (!item->Droppable || !original || !TargetTransform || !item->Drop(GetWorld()))
        return false;
    // Drop may have changed the content. If the stack has moved or now holds fewer than before,
    // the drop ends here without a picker, so no item exists twice.
    if (slot >= content.size() || content[slot].Item != item || !RemoveItem(slot, quantity))
        return false;

    const Ref<ItemPicker> picker = GetWorld().Scenes().Instantiate(*original, TargetTransform->Position());
    picker->Item = item;
    picker->Quantity = quantity;
    return true;
}

void Inventory::SaveInventory() const
{
    std::vector<SavedStack> saved;
    saved.reserve(content.size());
    for (const ItemStack& stack : content)
        saved.push_back({stack.Item->Path(), stack.Quantity});
    GetWorld().Get<Preferences>().SetString(SaveKey(), Serialize(saved));
}

void Inventory::LoadSavedInventory()
{
    std::vector<SavedStack> saved;
    // If reading fails, the list stays empty, and the inventory ends up empty instead of keeping
    // its former content.
    try
    {
        saved = Deserialize<std::vector<SavedStack>>(GetWorld().Get<Preferences>().GetString(SaveKey(), "[]"));
    }
    catch (const FormatException& error)
    {
        Log::Error(fmt::format("The saved inventory \"{}\" cannot be read: {}", Name(), error.what()));
    }

    content.clear();
    for (const SavedStack& stack : saved)
    {
        std::shared_ptr<InventoryItem> item;
        // When nothing is loaded the item stays null, which Store refuses, so the entry is logged
        // below and the loop goes on.
        Log::Guard([&] { item = GetWorld().GetResources().Load<InventoryItem>(stack.Item); });
        // Store instead of AddItem: loading raises no ItemAdded, and ContentChanged only once at
        // the end. The current limits apply, so a saved stack of 12 with a limit of 5 comes back
        // as 5, 5 and 2.
        if (!Store(item, stack.Quantity))
        {
            Log::Error(fmt::format("The inventory \"{}\" cannot hold the saved {} of \"{}\"", Name(), stack.Quantity,
                                   stack.Item));
        }
    }
    AnnounceChange();
}

void Inventory::ResetSavedInventory() const
{
    GetWorld().Get<Preferences>().DeleteKey(SaveKey());
}

std::string Inventory::SaveKey() const
{
    // The name is part of the key: inventories of the same name share one save, and a renamed one
    // no longer finds its old save.
    return fmt::format("{}Inventory.{}", SavedData::KeyPrefix, Name());
}

void Inventory::AnnounceChange() const
{
    GetWorld().Get<InventoryEvents>().ContentChanged.Raise({Name()});
}

void Inventory::Describe(Type<Inventory>& type)
{
    type.Base<Component>()
        .Field("Capacity", &Inventory::Capacity)
        .Field("Owner", &Inventory::Owner)
        .Field("TargetTransform", &Inventory::TargetTransform);
}

} // namespace Kits
