/*
 * Supplies the behaviour of a plain item: using and dropping it succeed without further effect,
 * and it is never called for. Subclasses override what should differ.
 */
#include "kits/inventory/inventory_item.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite.hpp"
#include "kits/inventory/inventory.hpp"

namespace Kits
{

Ref<Inventory> InventoryItem::TargetInventory(World& world) const
{
    // Searched anew on each call, as the shared asset keeps no reference to a scene's inventory.
    return Inventory::Find(world, TargetInventoryName);
}

bool InventoryItem::Use(World&)
{
    // Success lets the inventory go on, so a plain item marked Consumable still loses one per use.
    return true;
}

bool InventoryItem::Drop(World&)
{
    return true;
}

bool InventoryItem::IsCalledFor(World&) const
{
    return false;
}

void InventoryItem::Describe(Type<InventoryItem>& type)
{
    type.Base<Asset>()
        .Field("ItemName", &InventoryItem::ItemName)
        .Field("Description", &InventoryItem::Description)
        .Field("Icon", &InventoryItem::Icon)
        .Field("TargetInventoryName", &InventoryItem::TargetInventoryName)
        .Field("MaximumStack", &InventoryItem::MaximumStack)
        .Field("Usable", &InventoryItem::Usable)
        .Field("Consumable", &InventoryItem::Consumable)
        .Field("Droppable", &InventoryItem::Droppable)
        .Field("Prefab", &InventoryItem::Prefab);
}

} // namespace Kits
