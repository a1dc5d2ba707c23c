/*
 * Leads a person through four stages and picks the lines for each. Initial turns to Pending once
 * its lines are heard, Pending to Reward when the quest is complete, and Reward to Completed once
 * the thanks are heard. The dialogue zone calls in before, at the start of and after a dialogue,
 * while this object's own trigger notices the player coming and going.
 */
#include "game/quests/npc_controller.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/quests/npc_dialogue_zone.hpp"
#include "game/quests/quest.hpp"
#include "game/saves/npc_data_manager.hpp"
#include "game/startup/constants.hpp"

namespace Verdalis
{

using enum NPCMessageSequenceStage;

void Describe(Type<NPCMessageSequenceStage>& type)
{
    type.Enumerator("Initial", Initial)
        .Enumerator("Pending", Pending)
        .Enumerator("Reward", Reward)
        .Enumerator("Completed", Completed);
}

void NPCData::Describe(Type<NPCData>& type)
{
    type.Field("NPCID", &NPCData::NPCID).Field("CurrentStage", &NPCData::CurrentStage);
}

void NPCController::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    quest = GetComponentInChildren<Quest>();
    dialgoueZone = GetComponentInChildren<NPCDialogueZone>();
    // The map points at the member lists instead of copying them, so later changes to the lines
    // are seen. A new stage needs an entry here, or the lookup by at() throws.
    messages = {{Initial, &InitialMessageSequence},
                {Pending, &PendingMessageSequence},
                {Reward, &RewardMessageSequence},
                {Completed, &CompletedMessageSequence}};
    // Comes last, so that the manager receives a controller whose zone and lines are ready.
    npcDataManager->TrackNPC(*this);
}

void NPCController::UpdateMessageSequence()
{
    dialgoueZone->Lines = *messages.at(NPCData.CurrentStage);
    ShowKeepsake();
}

void NPCController::ShowKeepsake()
{
    // Relies on the order of the enumerators: shown at Reward and Completed, hidden at Initial and
    // Pending.
    if (keepsake)
        keepsake->SetActive(NPCData.CurrentStage >= Reward);
}

// Pending is left alone, since only HandIn may end it, and Completed is final. A second call after
// the same talk therefore does no harm: Initial becomes Pending and stays there.
void NPCController::FinishStage()
{
    if (NPCData.CurrentStage == Initial)
        NPCData.CurrentStage = Pending;
    else if (NPCData.CurrentStage == Reward)
        NPCData.CurrentStage = Completed;
}

void NPCController::PrepareDialogue()
{
    // The player may have stood beside the person all along: while the first lines set the task, when the nest was
    // filled, or since coming back to life or continuing at a flag close by. Then no touch would hand the task in.
    if (quest)
    {
        quest->UpdateProgress();
        HandIn();
    }
    // Must follow HandIn: a task completed just now is then answered with the reward lines, not
    // the reminder.
    UpdateMessageSequence();
}

void NPCController::OnContactEnter(Collider2D& other)
{
    if (!quest)
        return;
    // QuestComplete only returns the last result, so it is refreshed before HandIn asks. Any
    // collider refreshes it, but only the player hands the task in.
    quest->UpdateProgress();
    if (other.CompareTag(Constants::Tags::PLAYER))
        HandIn();
}

void NPCController::HandIn()
{
    // Callers make sure that there is a quest. As only Pending gets through and the stage moves on
    // below, the reward is given once.
    if (NPCData.CurrentStage != Pending || !quest->QuestComplete())
        return;
    NPCData.CurrentStage = Reward;
    quest->GiveReward();
    ShowKeepsake();
}

// Covers a player who walks off after a dialogue has started: its lines then count as heard.
// Clearing the flag keeps the next exit without a talk from moving the stage.
void NPCController::OnContactExit(Collider2D& other)
{
    if (!other.CompareTag(Constants::Tags::PLAYER) || !HasBeenTalkedTo)
        return;
    FinishStage();
    HasBeenTalkedTo = false;
}

void NPCController::Describe(Type<NPCController>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Field("NPCData", &NPCController::NPCData)
        .Field("InitialMessageSequence", &NPCController::InitialMessageSequence)
        .Field("PendingMessageSequence", &NPCController::PendingMessageSequence)
        .Field("RewardMessageSequence", &NPCController::RewardMessageSequence)
        .Field("CompletedMessageSequence", &NPCController::CompletedMessageSequence)
        .Field("npcDataManager", &NPCController::npcDataManager, InjectAttribute{}, NonPublic{})
        .Field("keepsake", &NPCController::keepsake, NonPublic{});
}

} // namespace Verdalis
