/*
 * Turns the HasAnimals flags of the tracked nests into a record keyed by nest id, and back. Nests
 * enter through TrackAnimalNest; RecordStore calls Gather on a save and, when the store begins,
 * Install and then Restore. The two questions about filled nests read the live flags and not the
 * record, so they answer for the current moment.
 */
#include "game/saves/animal_data_manager.hpp"

#include "engine/engine.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/execution_orders.hpp"

namespace Verdalis
{

void AnimalNestPersistentData::Describe(Type<AnimalNestPersistentData>& type)
{
    type.Field("nestsHaveAnimals", &AnimalNestPersistentData::nestsHaveAnimals);
}

AnimalDataManager::AnimalDataManager() : RecordStore(Constants::PlayerData::ANIMAL_DATA) {}

void AnimalDataManager::TrackAnimalNest(AnimalNest& nest)
{
    animalNests.emplace_back(nest);
}

bool AnimalDataManager::AllNestsActivated() const
{
    return std::ranges::all_of(animalNests, [](const Ref<AnimalNest>& nest) { return nest->NestData.HasAnimals; });
}

bool AnimalDataManager::IsFirstNestFilled() const
{
    // An empty reference, when no tracked nest has that id, makes the answer false.
    const Ref<AnimalNest> nest = NestWithId(AnimalNestData::FirstNestID);
    return nest && nest->NestData.HasAnimals;
}

Ref<AnimalNest> AnimalDataManager::NestWithId(int id) const
{
    return WithId(animalNests, id, [](const AnimalNest& nest) { return nest.NestData.NestID; });
}

AnimalNestPersistentData AnimalDataManager::Gather() const
{
    AnimalNestPersistentData record;
    for (const Ref<AnimalNest>& nest : animalNests)
        record.nestsHaveAnimals.TryAdd(nest->NestData.NestID, nest->NestData.HasAnimals);
    return record;
}

void AnimalDataManager::Install(const AnimalNestPersistentData& record)
{
    // With {1: true, 7: true} saved and nest 7 not tracked, nest 1 gets its flag and the second
    // entry does nothing.
    for (const auto& [id, hasAnimals] : record.nestsHaveAnimals)
    {
        if (const Ref<AnimalNest> nest = NestWithId(id))
            nest->NestData.HasAnimals = hasAnimals;
    }
}

void AnimalDataManager::Restore()
{
    // Flags set in the scene count too, since this runs even when no record was installed.
    for (const Ref<AnimalNest>& nest : animalNests)
    {
        if (nest->NestData.HasAnimals)
            nest->InstantiateAnimals();
    }
}

void AnimalDataManager::Describe(Type<AnimalDataManager>& type)
{
    type.Base<CoreBaseBehaviour>().Attribute(ExecutionOrders::Stores);
}

} // namespace Verdalis
