/*
 * Saves an EggSpawnerData entry for each tracked spawner and brings back which eggs are picked.
 * Install copies Picked alone, matched by EggID, and Restore then calls InitializeEgg on every
 * tracked spawner.
 */
#include "game/saves/egg_data_manager.hpp"

#include "engine/engine.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/execution_orders.hpp"

namespace Verdalis
{

void EggPersistentData::Describe(Type<EggPersistentData>& type)
{
    type.Field("persistentEggData", &EggPersistentData::persistentEggData);
}

EggDataManager::EggDataManager() : RecordStore(Constants::PlayerData::EGG_DATA) {}

EggPersistentData EggDataManager::Gather() const
{
    EggPersistentData record;
    for (const Ref<AnimalEggSpawner>& egg : eggs)
        record.persistentEggData.push_back(egg->EggData);
    return record;
}

void EggDataManager::Install(const EggPersistentData& record)
{
    const auto idOf = [](const AnimalEggSpawner& egg) { return egg.EggData.EggID; };
    for (const EggSpawnerData& saved : record.persistentEggData)
    {
        if (const Ref<AnimalEggSpawner> egg = WithId(eggs, saved.EggID, idOf))
            egg->EggData.Picked = saved.Picked;
    }
}

void EggDataManager::Restore()
{
    // Not limited to picked eggs or to those in the record: InitializeEgg runs once the flags are
    // in place, also when no record was read.
    for (const Ref<AnimalEggSpawner>& egg : eggs)
        egg->InitializeEgg();
}

void EggDataManager::Describe(Type<EggDataManager>& type)
{
    type.Base<CoreBaseBehaviour>().Attribute(ExecutionOrders::Stores);
}

} // namespace Verdalis
