/*
 * Enables the slots, images and canvas groups under the inventory's grid, inactive children
 * included. PlayerController calls it once, a moment after its own start.
 */
#include "game/player/inventory_manager.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/layout_group.hpp"
#include "kits/inventory/inventory_display.hpp"
#include "kits/inventory/inventory_slot.hpp"

namespace Verdalis
{
namespace
{

template <class Part>
void EnableAll(const Component& grid)
{
    for (const Ref<Part>& part : grid.GetComponentsInChildren<Part>(Include::Inactive))
        part->SetEnabled(true);
}

} // namespace

void InventoryManager::EnableInventory()
{
    // A grid that is already set wins: the display's grid is taken only while the field is empty.
    // With neither, the method returns below and enables nothing.
    if (const auto display = GetWorld().Scenes().FindComponent<InventoryDisplay>(Include::Inactive);
        display && !displayGrid)
        displayGrid = display->Grid;
    if (!displayGrid)
        return;
    EnableAll<InventorySlot>(*displayGrid);
    EnableAll<Image>(*displayGrid);
    EnableAll<CanvasGroup>(*displayGrid);
}

void InventoryManager::Describe(Type<InventoryManager>& type)
{
    type.Base<CoreBaseBehaviour>().Field("displayGrid", &InventoryManager::displayGrid, NonPublic{});
}

} // namespace Verdalis
