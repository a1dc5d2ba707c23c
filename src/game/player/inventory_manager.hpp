// Switches on the slots of the inventory's display, once the player is there.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Vessa
{
class GridLayoutGroup;
}

namespace Verdalis
{

class InventoryManager : public CoreBaseBehaviour
{
public:
    void EnableInventory();

    static void Describe(Type<InventoryManager>& type);

private:
    /// Left empty, it is the grid of the scene's display.
    Ref<GridLayoutGroup> displayGrid;
};

} // namespace Verdalis
