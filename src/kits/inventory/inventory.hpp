// Holds items in slots, and is known by the name of its object. It is saved only on request, into the preferences
// store, and all of it works before the component has been created.
#pragma once

#include "engine/scene/component.hpp"
#include "kits/inventory/inventory_item.hpp"

#include <optional>

namespace Kits
{

/// What one slot holds: never nothing.
struct ItemStack
{
    std::shared_ptr<InventoryItem> Item;
    int Quantity = 0;
};

class Inventory : public Component
{
public:
    /// The number of slots.
    int Capacity = 18;
    /// Who uses the items, and where dropped ones are left.
    Ref<SceneObject> Owner;
    Ref<Transform> TargetTransform;

    /// Active or not; empty when there is none of that name.
    static Ref<Inventory> Find(World& world, std::string_view name);

    /// The slots in use. When one is emptied, those after it move up.
    const std::vector<ItemStack>& Content() const { return content; }

    /// The first slot with that item.
    std::optional<std::size_t> FindSlot(std::string_view itemId) const;
    /// The quantity in that slot; 0 when there is none.
    int QuantityInFirstSlot(std::string_view itemId) const;

    /// All or nothing: false, and no change, when there is no room for them all, no item or no quantity.
    bool AddItem(const std::shared_ptr<InventoryItem>& item, int quantity);
    /// False, and no change, when the slot does not hold that many.
    bool RemoveItem(std::size_t slot, int quantity);

    /// False when the item does not allow it, or refuses. A use takes one at most, a drop the whole slot.
    bool UseItem(std::size_t slot);
    bool DropItem(std::size_t slot);

    void SaveInventory() const;
    /// Replaces the content; with nothing saved it is empty. What cannot be read is logged and left out.
    void LoadSavedInventory();
    /// Removes what was saved, and leaves the content as it is.
    void ResetSavedInventory() const;

    static void Describe(Type<Inventory>& type);

private:
    bool Store(const std::shared_ptr<InventoryItem>& item, int quantity);
    std::string SaveKey() const;
    void AnnounceChange() const;

    std::vector<ItemStack> content;
};

} // namespace Kits
