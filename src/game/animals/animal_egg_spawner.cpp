/*
 * Keeps the Picked flag of one egg and shows or hides the egg by it. AnimalEggPickup sets the
 * flag, and the injected manager is told of the spawner at creation.
 */
#include "game/animals/animal_egg_spawner.hpp"

#include "engine/engine.hpp"
#include "game/animals/animal_egg_pickup.hpp"
#include "game/saves/egg_data_manager.hpp"

namespace Verdalis
{

void EggSpawnerData::Describe(Type<EggSpawnerData>& type)
{
    type.Field("EggID", &EggSpawnerData::EggID).Field("Picked", &EggSpawnerData::Picked);
}

void AnimalEggSpawner::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    EggPickup = GetComponentInChildren<AnimalEggPickup>();
    // Comes after the search for the egg, because InitializeEgg works on EggPickup.
    eggDataManager->TrackEgg(*this);
}

void AnimalEggSpawner::InitializeEgg()
{
    SetActive(EggPickup, !EggData.Picked);
}

void AnimalEggSpawner::Describe(Type<AnimalEggSpawner>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Field("eggDataManager", &AnimalEggSpawner::eggDataManager, InjectAttribute{}, NonPublic{})
        .Field("EggData", &AnimalEggSpawner::EggData);
}

} // namespace Verdalis
