// A person who sets the player a task, reminds them of it, thanks them for it and has a last word. The stage only moves
// forward. Its object has a trigger, somewhat wider than that of the dialogue zone below it.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

#include <map>

namespace Verdalis
{

class NPCDataManager;
class NPCDialogueZone;
class Quest;

enum class NPCMessageSequenceStage
{
    Initial = 0,
    Pending = 1,
    Reward = 2,
    Completed = 3,
};

void Describe(Type<NPCMessageSequenceStage>& type);

struct NPCData
{
    int NPCID = 0;
    NPCMessageSequenceStage CurrentStage = NPCMessageSequenceStage::Initial;

    static void Describe(Type<NPCData>& type);
};

class NPCController : public CoreBaseBehaviour
{
public:
    /// From the start of a dialogue until the player walks away.
    bool HasBeenTalkedTo = false;
    Verdalis::NPCData NPCData;
    std::vector<std::string> InitialMessageSequence;
    std::vector<std::string> PendingMessageSequence;
    std::vector<std::string> RewardMessageSequence;
    std::vector<std::string> CompletedMessageSequence;

    /// Gives the dialogue zone the lines of the current stage.
    void UpdateMessageSequence();
    /// The player has asked to talk: a task that is done by now is handed in first, wherever the player was when it
    /// was done, and then the zone gets the lines of the stage.
    void PrepareDialogue();
    /// The lines of the current stage have been heard: those that are said only once give way to the next.
    void FinishStage();

    void OnCreate() override;
    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;

    static void Describe(Type<NPCController>& type);

private:
    /// Moves a waiting task that is done on to its reward.
    void HandIn();
    void ShowKeepsake();

    Ref<Quest> quest;
    Ref<NPCDataManager> npcDataManager;
    std::map<NPCMessageSequenceStage, const std::vector<std::string>*> messages;
    Ref<NPCDialogueZone> dialgoueZone;
    /// Optional: what the person wears or holds once the task is done.
    Ref<SceneObject> keepsake;
};

} // namespace Verdalis
