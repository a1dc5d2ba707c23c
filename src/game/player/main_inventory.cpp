/*
 * Looks the inventory up by one shared name, so callers such as Quest need not spell it.
 */
#include "game/player/main_inventory.hpp"

#include "engine/engine.hpp"
#include "kits/inventory/inventory.hpp"

namespace Verdalis
{

Ref<Inventory> FindMainInventory(World& world)
{
    return Inventory::Find(world, MainInventoryName);
}

} // namespace Verdalis
