// Saves how far the conversation with each person has come.
#pragma once

#include "game/quests/npc_controller.hpp"
#include "game/saves/record_store.hpp"

namespace Verdalis
{

struct NPCPersistentData
{
    /// By the person's id.
    OrderedMap<int, NPCMessageSequenceStage> npcDialogueStages;

    static void Describe(Type<NPCPersistentData>& type);
};

class NPCDataManager : public RecordStore<NPCPersistentData>
{
public:
    NPCDataManager();

    void TrackNPC(NPCController& npc) { npcs.emplace_back(npc); }

    static void Describe(Type<NPCDataManager>& type);

private:
    NPCPersistentData Gather() const override;
    void Install(const NPCPersistentData& record) override;
    void Restore() override;

    std::vector<Ref<NPCController>> npcs;
};

} // namespace Verdalis
