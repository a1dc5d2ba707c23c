/*
 * Saves the dialogue stage of each tracked person by NPCID and puts it back. When the store
 * begins, Install writes the stages into NPCData, and Restore then calls UpdateMessageSequence on
 * every tracked person, with or without an entry in the record.
 */
#include "game/saves/npc_data_manager.hpp"

#include "engine/engine.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/execution_orders.hpp"

namespace Verdalis
{

void NPCPersistentData::Describe(Type<NPCPersistentData>& type)
{
    type.Field("npcDialogueStages", &NPCPersistentData::npcDialogueStages);
}

NPCDataManager::NPCDataManager() : RecordStore(Constants::PlayerData::NPC_DATA) {}

NPCPersistentData NPCDataManager::Gather() const
{
    NPCPersistentData record;
    for (const Ref<NPCController>& npc : npcs)
        record.npcDialogueStages.TryAdd(npc->NPCData.NPCID, npc->NPCData.CurrentStage);
    return record;
}

void NPCDataManager::Install(const NPCPersistentData& record)
{
    using enum NPCMessageSequenceStage;
    const auto idOf = [](const NPCController& npc) { return npc.NPCData.NPCID; };
    for (const auto& [id, stage] : record.npcDialogueStages)
    {
        // A stage beyond Completed is taken as Completed and one before Initial as Initial, so a
        // record cannot install a stage outside the sequence.
        if (const Ref<NPCController> npc = WithId(npcs, id, idOf))
            npc->NPCData.CurrentStage = std::clamp(stage, Initial, Completed);
    }
}

void NPCDataManager::Restore()
{
    for (const Ref<NPCController>& npc : npcs)
        npc->UpdateMessageSequence();
}

void NPCDataManager::Describe(Type<NPCDataManager>& type)
{
    type.Base<CoreBaseBehaviour>().Attribute(ExecutionOrders::Stores);
}

} // namespace Verdalis
