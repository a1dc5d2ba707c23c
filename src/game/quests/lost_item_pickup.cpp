#include "game/quests/lost_item_pickup.hpp"

#include "engine/engine.hpp"
#include "kits/inventory/inventory.hpp"

namespace Verdalis
{

void LostItemPickup::OnBegin()
{
    ItemPicker::OnBegin();
    if (Item->TargetInventory(GetWorld())->FindSlot(Item->ItemID()))
        GetObject().SetActive(false);
}

} // namespace Verdalis
