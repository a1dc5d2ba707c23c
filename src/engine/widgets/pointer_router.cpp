/*
 * Turns pointer events into calls on handlers. Each pointer has a Track with the handler it is
 * over, the one it came down on and the one it holds. Route brings the hover up to date before it
 * deals with an up or a down, so both are judged by the place of the event itself, and settles the
 * hold last. Refresh repeats only hover and hold, at the last known position of each pointer.
 */
#include "engine/widgets/pointer_router.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/graphic.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

// Handlers that are inactive or disabled are passed over and the climb goes on. Where an object
// has several, the first active one wins.
Ref<PointerHandler> NearestHandler(const SceneObject& start)
{
    for (const SceneObject* object = &start; object; object = object->Parent())
    {
        for (const auto& component : object->Components())
        {
            if (component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get()))
                return Ref(*component).As<PointerHandler>();
        }
    }
    return nullptr;
}

bool IsActive(const Ref<PointerHandler>& handler)
{
    const Ref<Component> component = handler.As<Component>();
    return component && component->IsActiveAndEnabled();
}

template <class Parameter, class Argument>
void Tell(const Ref<PointerHandler>& handler, void (PointerHandler::*hook)(Parameter), const Argument& argument)
{
    if (PointerHandler* target = handler.Get())
        Log::Guard([&] { (target->*hook)(argument); });
}

} // namespace

Ref<PointerHandler> PointerRouter::HandlerAt(Vector2 point, std::span<const PlacedWidget> widgets)
{
    // Searched from the end, where the topmost widgets are. Activity is asked again because a
    // handler called since the list was made may have switched the graphic off.
    const auto top = std::find_if(widgets.rbegin(), widgets.rend(),
                                  [point](const PlacedWidget& widget)
                                  { return widget.Blocks(point) && widget.AsGraphic->IsActiveAndEnabled(); });
    // A graphic that is not interactable still catches the pointer, so nothing beneath it is
    // reached either.
    if (top == widgets.rend() || !top->Place.Interactable)
        return nullptr;
    return NearestHandler(top->AsGraphic->GetObject());
}

void PointerRouter::Route(const PointerEvent& event, std::span<const PlacedWidget> widgets)
{
    auto found = std::ranges::find(tracks, event.Id, [](const Track& track) { return track.State.Id; });
    if (found == tracks.end())
        found = tracks.insert(found, {.State = {.Id = event.Id}});
    Track& track = *found;

    const bool cancels = event.Action == PointerAction::Cancel;
    if (!cancels)
    {
        track.State.Position = event.Position;
        Hover(track, HandlerAt(event.Position, widgets));
    }

    // A down passes through here too, without a click: a press that never had its up is ended
    // before the next one begins.
    if (event.Action != PointerAction::Move)
        Lift(track, event.Action == PointerAction::Up);
    else if (IsActive(track.Pressed))
        Tell(track.Pressed, &PointerHandler::OnPointerDrag, track.State);

    if (event.Action == PointerAction::Down)
    {
        track.State.IsPressed = true;
        track.Pressed = track.Hovered;
        Tell(track.Pressed, &PointerHandler::OnPointerDown, track.State);
    }
    UpdateHold(track);

    // A lifted finger is over nothing any more, so it gets its exit and loses its track. The mouse
    // still hovers after an up and keeps its track until a cancel.
    if (cancels || (event.Action == PointerAction::Up && event.Id != MousePointer))
    {
        Hover(track, nullptr);
        tracks.erase(found);
    }
}

void PointerRouter::Refresh(std::span<const PlacedWidget> widgets)
{
    for (Track& track : tracks)
    {
        Hover(track, HandlerAt(track.State.Position, widgets));
        UpdateHold(track);
    }
}

void PointerRouter::Lift(Track& track, bool mayClick)
{
    track.State.IsPressed = false;
    const Ref<PointerHandler> pressed = std::exchange(track.Pressed, nullptr);
    Tell(pressed, &PointerHandler::OnPointerUp, track.State);
    // Asked after the up has been told, as that call may have switched the handler off.
    if (!mayClick || pressed != track.Hovered || !IsActive(pressed))
        return;

    // Here rather than in the button, whose click a subclass may hold back: the sound belongs to the moment.
    if (const Ref<Button> button = pressed.As<Button>())
        button->AnnouncePress();
    Tell(pressed, &PointerHandler::OnPointerClick, track.State);
}

void PointerRouter::Hover(Track& track, const Ref<PointerHandler>& handler)
{
    if (handler == track.Hovered)
        return;
    Tell(std::exchange(track.Hovered, handler), &PointerHandler::OnPointerExit, track.State);
    Tell(handler, &PointerHandler::OnPointerEnter, track.State);
}

void PointerRouter::UpdateHold(Track& track)
{
    const Ref<PointerHandler> held = track.State.IsPressed ? track.Hovered : nullptr;
    if (held == track.Held)
        return;

    // Counts the pointers that hold a handler, so that two fingers on one control make a single
    // hold. The second to arrive makes the count 2 and tells nothing; the first to leave makes it
    // 1 and tells nothing; the last makes it 0 and ends the hold. Held has to be exchanged before
    // the counting, or this track would still count for the handler it leaves.
    const auto holders = [this](const Ref<PointerHandler>& handler)
    { return std::ranges::count(tracks, handler, &Track::Held); };
    if (const auto before = std::exchange(track.Held, held); holders(before) == 0)
        Tell(before, &PointerHandler::OnHeldChanged, false);
    if (holders(held) == 1)
        Tell(held, &PointerHandler::OnHeldChanged, true);
}

} // namespace Vessa
