/*
 * Ties the steps of a dialogue zone to the NPCController above it, which chooses the lines and
 * keeps the stage.
 */
#include "game/quests/npc_dialogue_zone.hpp"

#include "engine/engine.hpp"
#include "game/quests/npc_controller.hpp"

namespace Verdalis
{

void NPCDialogueZone::OnCreate()
{
    DialogueZone::OnCreate();
    npcController = GetComponentInParent<NPCController>();
}

void NPCDialogueZone::ActivateZone()
{
    // Before the base call, so that the zone opens with the current stage's lines.
    npcController->PrepareDialogue();
    DialogueZone::ActivateZone();
}

void NPCDialogueZone::StartDialogue()
{
    DialogueZone::StartDialogue();
    npcController->HasBeenTalkedTo = true;
}

Routine NPCDialogueZone::Reactivate()
{
    co_await DialogueZone::Reactivate();
    // Waits for the base routine to end before the stage moves on.
    npcController->FinishStage();
}

} // namespace Verdalis
