/*
 * Checks whether a person's task is done and pays its reward into the main inventory.
 * NPCController drives it: UpdateProgress stores the result, QuestComplete reports it, and
 * GiveReward follows when the task is handed in.
 */
#include "game/quests/quest.hpp"

#include "engine/engine.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/player/main_inventory.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/inventory/item_picker.hpp"

namespace Verdalis
{

void Describe(Type<QuestType>& type)
{
    type.Enumerator("FetchItem", QuestType::FetchItem).Enumerator("SaveAnimalNest", QuestType::SaveAnimalNest);
}

void Quest::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    // An inventory set beforehand is kept. The methods below use the reference unchecked, so one
    // of the two ways has to supply it.
    if (!mainInventory)
        mainInventory = FindMainInventory(GetWorld());
}

// Works the result out afresh each time, so a fetched item that has left the inventory makes the
// task incomplete again. If the target is not set, an error is logged and the last result stands.
void Quest::UpdateProgress()
{
    switch (questType)
    {
    case QuestType::FetchItem:
        // The search goes by the name of the picker's object, so that name has to match the item's
        // id in the inventory.
        if (itemToFetch)
            complete = mainInventory->FindSlot(itemToFetch->Name()).has_value();
        else
            Log::Error("Quest Item is null!");
        break;
    case QuestType::SaveAnimalNest:
        if (nestToSave)
            complete = nestToSave->NestData.HasAnimals;
        else
            Log::Error("Quest Nest is null!");
        break;
    }
}

// Does not check completion or repetition itself; NPCController::HandIn sees to both. The feedback
// plays only if the inventory takes the reward.
void Quest::GiveReward()
{
    if (mainInventory->AddItem(Reward, RewardQuantity))
        Rewarded.Play(*this);
    else
        Log::Error("The inventory has not taken the reward of \"" + GetObject().Path() + "\"");
}

void Quest::Describe(Type<Quest>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Field("Reward", &Quest::Reward)
        .Field("RewardQuantity", &Quest::RewardQuantity)
        .Field("Rewarded", &Quest::Rewarded)
        .Field("questType", &Quest::questType, NonPublic{})
        .Field("mainInventory", &Quest::mainInventory, NonPublic{})
        .Field("itemToFetch", &Quest::itemToFetch, NonPublic{})
        .Field("nestToSave", &Quest::nestToSave, NonPublic{});
}

} // namespace Verdalis
