/*
 * Marks the egg's place as emptied when the pickup succeeds. It needs an AnimalEggSpawner above it
 * in the scene, whose EggData holds the flag.
 */
#include "game/animals/animal_egg_pickup.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "game/animals/animal_egg_spawner.hpp"

namespace Verdalis
{

void AnimalEggPickup::OnCreate()
{
    ItemPicker::OnCreate();
    spriteRenderer = GetComponentInChildren<Vessa::SpriteRenderer>();
    parent = GetComponentInParent<AnimalEggSpawner>();
}

void AnimalEggPickup::PickSuccess()
{
    // Set before the base class runs, so whatever that sets off already finds the egg picked.
    parent->EggData.Picked = true;
    ItemPicker::PickSuccess();
    Log::Message("AnimalEggPickup PickSuccess");
}

void AnimalEggPickup::Describe(Type<AnimalEggPickup>& type)
{
    type.Base<ItemPicker>().Field("AnimalType", &AnimalEggPickup::AnimalType);
}

} // namespace Verdalis
