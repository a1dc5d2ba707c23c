/*
 * Saves a ChestData entry for each tracked chest and brings back the open state. Install finds
 * each chest by its ChestID and copies Opened alone, leaving the rest of its ChestData to the
 * scene; Restore then calls SetCollectedState on the open ones.
 */
#include "game/saves/chest_data_manager.hpp"

#include "engine/engine.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/execution_orders.hpp"

namespace Verdalis
{

void ChestPersistentData::Describe(Type<ChestPersistentData>& type)
{
    type.Field("ChestOpenedStates", &ChestPersistentData::ChestOpenedStates);
}

ChestDataManager::ChestDataManager() : RecordStore(Constants::PlayerData::CHEST_DATA) {}

ChestPersistentData ChestDataManager::Gather() const
{
    ChestPersistentData record;
    for (const Ref<Chest>& chest : chests)
        record.ChestOpenedStates.push_back(chest->ChestData);
    return record;
}

void ChestDataManager::Install(const ChestPersistentData& record)
{
    const auto idOf = [](const Chest& chest) { return chest.ChestData.ChestID; };
    for (const ChestData& saved : record.ChestOpenedStates)
    {
        if (const Ref<Chest> chest = WithId(chests, saved.ChestID, idOf))
            chest->ChestData.Opened = saved.Opened;
    }
}

void ChestDataManager::Restore()
{
    // Goes by the flag on the chest and not by the record, so a chest that the scene already has
    // open is treated the same way.
    for (const Ref<Chest>& chest : chests)
    {
        if (chest->ChestData.Opened)
            chest->SetCollectedState();
    }
}

void ChestDataManager::Describe(Type<ChestDataManager>& type)
{
    type.Base<CoreBaseBehaviour>().Attribute(ExecutionOrders::Stores);
}

} // namespace Verdalis
