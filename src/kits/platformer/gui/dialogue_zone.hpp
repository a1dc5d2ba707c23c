// A trigger in which the interact button starts a dialogue and then steps through its lines. Walking away ends it.
// Zones may share their widgets.
#pragma once

#include "kits/tools/feedback.hpp"

namespace Vessa
{
class Animator;
class TextGraphic;
} // namespace Vessa

namespace Kits
{

class DialogueZone : public Component
{
public:
    std::vector<std::string> Lines;
    std::string Speaker;

    /// Each is optional. The prompt shows while the button would start a dialogue, and the box during one.
    Ref<SceneObject> Prompt;
    Ref<SceneObject> Box;
    Ref<TextGraphic> LineLabel;
    Ref<TextGraphic> SpeakerLabel;
    /// Plays its state "talk" during a dialogue, and "idle" afterwards.
    Ref<Animator> Figure;

    /// Seconds after the last line until it can be used again.
    float ReactivationDelay = 0.4f;
    Feedback LineShown;

    bool IsTalking() const { return stage == Stage::Talking; }

    void OnBegin() override;
    void OnTick() override;
    void OnDeactivate() override;
    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;

    static void Describe(Type<DialogueZone>& type);

protected:
    /// The button was pressed while the zone was usable: starts the dialogue.
    virtual void ActivateZone();

    /// Shows the first line. Without lines the dialogue is over at once.
    virtual void StartDialogue();

    /// Runs after the last line, but not when the player has walked away before it.
    virtual Routine Reactivate();

private:
    enum class Stage
    {
        Usable,
        Talking,
        Recovering,
    };

    void ShowNextLine();
    void SetStage(Stage value);

    Stage stage = Stage::Usable;
    std::size_t nextLine = 0;
    bool playerInside = false;
    RoutineHandle reactivation;
};

} // namespace Kits
