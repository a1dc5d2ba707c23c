// A dialogue zone that says the lines of the person above it, and moves that person's stage on.
#pragma once

#include "game/verdalis.hpp"
#include "kits/platformer/gui/dialogue_zone.hpp"

namespace Verdalis
{

class NPCController;

class NPCDialogueZone : public DialogueZone
{
public:
    void OnCreate() override;

protected:
    void ActivateZone() override;
    void StartDialogue() override;
    Routine Reactivate() override;

private:
    Ref<NPCController> npcController;
};

} // namespace Verdalis
