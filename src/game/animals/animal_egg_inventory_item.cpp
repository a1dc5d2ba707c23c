/*
 * Links an egg in the inventory to the player who carries it. Both Use and IsCalledFor go from the
 * inventory to its owner and on to the owner's PlayerAnimalInteractController, which knows the
 * nest; Use changes things and logs what is missing, while IsCalledFor just asks and stays silent.
 */
#include "game/animals/animal_egg_inventory_item.hpp"

#include "engine/engine.hpp"
#include "game/animals/player_animal_interact_controller.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/inventory/inventory_events.hpp"

namespace Verdalis
{

// Empty when there is no target inventory as well as when that inventory has no owner, so callers
// need one check for both.
Ref<SceneObject> AnimalEggInventoryItem::Owner(World& world) const
{
    const Ref<Inventory> inventory = TargetInventory(world);
    return inventory ? inventory->Owner : nullptr;
}

bool AnimalEggInventoryItem::Use(World& world)
{
    InventoryItem::Use(world);
    const Ref<SceneObject> owner = Owner(world);
    if (!owner)
    {
        Log::Error("AnimalEggInventoryItem Owner is null");
        return false;
    }
    const auto controller = owner->GetComponent<PlayerAnimalInteractController>();
    if (!controller)
    {
        Log::Error("Could not retrieve AnimalInteractController in AnimalEggInventoryItem!");
        return false;
    }

    Log::Message("AnimalEggInventoryItem TryPlaceAnimal");
    const bool taken = controller->TryPlacingAnimal(spawnsAnimalType);
    // Raised after the attempt and whether or not the nest took the egg; the two early returns
    // above leave the inventory open.
    world.Get<InventoryEvents>().CloseRequest.Raise({Name()});
    return taken;
}

bool AnimalEggInventoryItem::Drop(World& world)
{
    InventoryItem::Drop(world);
    return true;
}

bool AnimalEggInventoryItem::IsCalledFor(World& world) const
{
    const Ref<SceneObject> owner = Owner(world);
    const auto controller = owner ? owner->GetComponent<PlayerAnimalInteractController>() : nullptr;
    return controller && controller->IsAtNestOf(spawnsAnimalType);
}

void AnimalEggInventoryItem::Describe(Type<AnimalEggInventoryItem>& type)
{
    type.Base<InventoryItem>().Field("spawnsAnimalType", &AnimalEggInventoryItem::spawnsAnimalType, NonPublic{});
}

} // namespace Verdalis
