// An egg in the inventory. Using it offers it to the nest at which the player stands, and closes the inventory.
#pragma once

#include "game/animals/animal_type.hpp"
#include "kits/inventory/inventory_item.hpp"

namespace Verdalis
{

class AnimalEggInventoryItem : public InventoryItem
{
public:
    /// True, so that the egg is used up, only when a nest has taken it.
    bool Use(World& world) override;
    bool Drop(World& world) override;
    /// While the player stands at the nest of its species.
    bool IsCalledFor(World& world) const override;

    static void Describe(Type<AnimalEggInventoryItem>& type);

private:
    Ref<SceneObject> Owner(World& world) const;

    AnimalType spawnsAnimalType = AnimalType::Alpaca;
};

} // namespace Verdalis
