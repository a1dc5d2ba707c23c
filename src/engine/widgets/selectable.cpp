/*
 * Shows the state of a control as two fades, highlight and press. The pointer hooks only count,
 * OnLateTick moves the fades towards what the counts and the focus ask for, and Influence turns
 * them into a tint and a scale on the placement, which the object's children inherit. Which
 * control has the focus is known to the WidgetSystem, not here.
 */
#include "engine/widgets/selectable.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/tween/easing.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/widget_system.hpp"

namespace Vessa
{
namespace
{

constexpr float LookFadeSeconds = 0.12f;

} // namespace

bool Selectable::IsInteractable() const
{
    // One enabled group that is not interactable, at any height, is enough to say no.
    for (const SceneObject* object = &GetObject(); object; object = object->Parent())
    {
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
            group && group->Enabled() && !group->Interactable)
            return false;
    }
    return Interactable;
}

bool Selectable::HasFocus() const
{
    return GetWorld().Get<WidgetSystem>().FocusedControl() == this;
}

void Selectable::Focus()
{
    GetWorld().Get<WidgetSystem>().Focus(*this);
}

void Selectable::OnDeactivate()
{
    // The pointer counts are left alone: the router sends the exit and the up even to an inactive
    // control, and after a reset here those would take the counts below zero.
    highlight = 0;
    press = 0;
    focusTurn = 0;
}

void Selectable::OnLateTick()
{
    const WidgetSystem& widgets = GetWorld().Get<WidgetSystem>();
    const bool isPointedOut = widgets.ShowsFocus() ? widgets.FocusedControl() == this : pointersOver > 0;
    // A pointer that slides off while pressed hides the press, and brings it back when it slides
    // in again, as pointersDown lasts until the up.
    const bool isPressed = pointersDown > 0 && pointersOver > 0;

    // Menus are shown while the game is paused.
    const float step = GetClock().RealDeltaTime() / LookFadeSeconds;
    highlight = MoveTowards(highlight, Interactable && isPointedOut ? 1 : 0, step);
    // A press shows at once and only its end is faded. With frames of 0.03 seconds the step is
    // 0.25, so it is gone after four.
    press = Interactable && isPressed ? 1 : MoveTowards(press, 0, step);
}

void Selectable::OnPointerEnter(const Pointer&)
{
    ++pointersOver;
}

void Selectable::OnPointerExit(const Pointer&)
{
    --pointersOver;
}

void Selectable::OnPointerDown(const Pointer&)
{
    ++pointersDown;
}

void Selectable::OnPointerUp(const Pointer&)
{
    --pointersDown;
}

void Selectable::Influence(Placement& placement) const
{
    if (!placement.IsForDrawing)
        return;
    if (!Interactable)
    {
        placement.Tint = placement.Tint * DisabledTint;
        return;
    }

    const float lifted = Eased(Ease::OutQuad, highlight);
    const float sunk = Eased(Ease::InOutSine, press);
    // The pressed look is laid over the highlighted one and replaces it entirely when press is 1.
    placement.Tint = placement.Tint * Lerp(Lerp(Color::White(), HighlightTint, lifted), PressedTint, sunk);

    const float scale = Lerp(Lerp(1.0f, HighlightScale, lifted), PressedScale, sunk);
    // The offset keeps the middle where it is: with the middle at 50 and a scale of 0.95, 50 *
    // 0.95 + 50 * 0.05 is 50 again.
    const Affine aboutMiddle{{scale, 0}, {0, scale}, placement.Area.Center() * (1 - scale)};
    placement.ToScreen = placement.ToScreen * aboutMiddle;
}

void Selectable::AnnouncePress()
{
    if (!IsInteractable())
        return;
    // Set here as well, so that a key, or a tap that comes and goes between two ticks, is still
    // seen to fade out.
    press = 1;
    GetWorld().Get<WidgetSystem>().ControlPressed.Raise(*this);
}

void Selectable::Describe(Type<Selectable>& type)
{
    type.Base<Widget>()
        .Field("Interactable", &Selectable::Interactable)
        .Field("Focusable", &Selectable::Focusable)
        .Field("FocusFirst", &Selectable::FocusFirst)
        .Field("FocusRing", &Selectable::FocusRing)
        .Field("FocusRingMargin", &Selectable::FocusRingMargin)
        .Field("HighlightScale", &Selectable::HighlightScale)
        .Field("PressedScale", &Selectable::PressedScale)
        .Field("HighlightTint", &Selectable::HighlightTint)
        .Field("PressedTint", &Selectable::PressedTint)
        .Field("DisabledTint", &Selectable::DisabledTint)
        .Method("Focus", &Selectable::Focus);
}

} // namespace Vessa
