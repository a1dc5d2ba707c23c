#include "game/quests/lost_item_pickup.hpp"

#include "engine/engine.hpp"
#include "kits/inventory/inventory.hpp"

#include <fmt/format.h>

namespace Verdalis
{

void LostItemPickup::OnBegin()
{
    ItemPicker::OnBegin();
    if (!Item)
    {
        Log::Error(fmt::format("The lost thing \"{}\" has no item", GetObject().Name()));
        return;
    }
    // Without its inventory it stays where it lies, as a picker that cannot be picked.
    const Ref<Inventory> inventory = Item->TargetInventory(GetWorld());
    if (inventory && inventory->FindSlot(Item->ItemID()))
        GetObject().SetActive(false);
}

} // namespace Verdalis
