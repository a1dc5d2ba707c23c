/*
 * Runs a dialogue as a small state machine: usable, talking, recovering, and usable again.
 * Contacts record whether the player is inside, and the interact button starts the dialogue or
 * moves it on. Each change goes through SetStage, which keeps the prompt, the box and the figure
 * in line with the stage. After the last line a routine waits before the zone can be used again.
 */
#include "kits/platformer/gui/dialogue_zone.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/text.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/input/input_manager.hpp"

namespace Kits
{
namespace
{

constexpr float PopStartScale = 0.85f;
constexpr float PopSeconds = 0.18f;

void PopUp(const Ref<SceneObject>& widget)
{
    if (!widget)
        return;
    widget->SetActive(true);
    Transform& transform = widget->GetTransform();
    // A pop that is still running is finished first, so that the scale read next is the full one.
    // Otherwise a quick second press could read 0.85 as full size and start from 0.7225, and the
    // widget would shrink for good.
    Tweens::Complete(transform);
    const Vector3 scale = transform.LocalScale();
    transform.SetLocalScale(scale * PopStartScale);
    // Real time lets it pop up even while game time stands still.
    Tweens::Scale(transform, scale, PopSeconds).SetEase(Ease::OutBack).UseRealTime();
}

void Hide(const Ref<SceneObject>& widget)
{
    if (widget)
        widget->SetActive(false);
}

} // namespace

void DialogueZone::OnBegin()
{
    Hide(Prompt);
    Hide(Box);
}

void DialogueZone::OnDeactivate()
{
    // A pending recovery would otherwise set the stage later on.
    reactivation.Stop();
    if (playerInside)
        Hide(Prompt);
    // Cleared before the stage changes, or SetStage would pop the prompt up again.
    playerInside = false;
    SetStage(Stage::Usable);
}

void DialogueZone::OnContactEnter(Collider2D& other)
{
    if (!Character::PlayerOf(other))
        return;
    playerInside = true;
    // The stage stays as it is; the call only shows or hides the prompt for the player who has
    // just come in.
    SetStage(stage);
}

void DialogueZone::OnContactExit(Collider2D& other)
{
    if (!Character::PlayerOf(other))
        return;
    playerInside = false;
    Hide(Prompt);
    // Only a running dialogue is cut short. A recovery goes on, so leaving and returning does not
    // skip the delay.
    if (IsTalking())
        SetStage(Stage::Usable);
}

void DialogueZone::OnTick()
{
    const Ref<InputManager> input = playerInside ? InputManager::Instance(GetWorld()) : nullptr;
    if (!input || !input->InteractButton().WentDown())
        return;
    if (stage == Stage::Usable)
        ActivateZone();
    else if (stage == Stage::Talking)
        ShowNextLine();
}

void DialogueZone::ActivateZone()
{
    StartDialogue();
}

void DialogueZone::StartDialogue()
{
    nextLine = 0;
    SetStage(Stage::Talking);
    if (SpeakerLabel)
        SpeakerLabel->SetText(Speaker);
    ShowNextLine();
}

void DialogueZone::ShowNextLine()
{
    if (nextLine >= Lines.size())
    {
        SetStage(Stage::Recovering);
        reactivation = StartRoutine(Reactivate());
        return;
    }

    if (LineLabel)
        LineLabel->SetText(Lines[nextLine]);
    ++nextLine;
    PopUp(Box);
    LineShown.Play(*this);
}

Routine DialogueZone::Reactivate()
{
    co_await Seconds(ReactivationDelay);
    SetStage(Stage::Usable);
}

// Widgets may be shared, so a zone touches only those that it has put up itself.
void DialogueZone::SetStage(Stage value)
{
    // Until the assignment below, IsTalking still tells of the old stage, so these two tests see
    // the change itself. From one line to the next the stage is not set, and the figure's
    // animation is not started again.
    if (IsTalking() && value != Stage::Talking)
        Hide(Box);
    if (Figure && IsTalking() != (value == Stage::Talking))
        Figure->Play(IsTalking() ? "idle" : "talk");
    stage = value;
    if (playerInside && stage == Stage::Usable)
        PopUp(Prompt);
    else if (playerInside)
        Hide(Prompt);
}

void DialogueZone::Describe(Type<DialogueZone>& type)
{
    type.Base<Component>()
        .Field("Lines", &DialogueZone::Lines)
        .Field("Speaker", &DialogueZone::Speaker)
        .Field("Prompt", &DialogueZone::Prompt)
        .Field("Box", &DialogueZone::Box)
        .Field("LineLabel", &DialogueZone::LineLabel)
        .Field("SpeakerLabel", &DialogueZone::SpeakerLabel)
        .Field("Figure", &DialogueZone::Figure)
        .Field("ReactivationDelay", &DialogueZone::ReactivationDelay)
        .Field("LineShown", &DialogueZone::LineShown);
}

} // namespace Kits
