/*
 * Collects the posted events into the state of one frame. BeginFrame runs in the world's input
 * phase: it clears the last frame's changes, then applies the posted events in order. The Apply
 * overloads drop what does not fit the current state and add the rest to the frame's events.
 */
#include "engine/input/input.hpp"

#include "engine/scene/world.hpp"

#include <algorithm>

namespace Vessa
{

Input::Input(World& world)
    : world(world),
      frameListener(world.Phase(FramePhase::Input).Add([this] { BeginFrame(); })),
      lastDevice(world.Options().Platform == PlatformKind::Android ? InputDevice::Touch : InputDevice::Keys)
{
}

Input::~Input()
{
    // The listener holds a pointer to this object, so it must not outlast it.
    world.Phase(FramePhase::Input).Remove(frameListener);
}

void Input::BeginFrame()
{
    wentDown.reset();
    wentUp.reset();
    events.clear();
    for (const InputEvent& event : posted)
        std::visit([this](const auto& specific) { Apply(specific); }, event);
    posted.clear();

    // Raised once all events are applied, so listeners see the finished state of the frame.
    for (const InputEvent& event : events)
    {
        if (const auto* focus = std::get_if<FocusEvent>(&event))
            FocusChanged.Raise(focus->HasFocus);
    }
}

void Input::Apply(const KeyEvent& event)
{
    const std::size_t key = Index(event.Code);
    // A press needs a key that is up, anything else one that is held. A second press or a stray
    // release is dropped.
    const bool expectsHeld = event.Action != KeyAction::Down;
    if (held[key] != expectsHeld)
        return;

    held[key] = event.Action != KeyAction::Up;
    // A key pressed and released within one frame sets both flags, though it ends up not held.
    if (event.Action == KeyAction::Up)
        wentUp[key] = true;
    if (event.Action == KeyAction::Down)
    {
        wentDown[key] = true;
        // A phone's back key does not mean that its owner has a keyboard.
        if (event.Code != Key::Escape || world.Options().Platform != PlatformKind::Android)
            lastDevice = InputDevice::Keys;
    }
    events.emplace_back(event);
}

void Input::Apply(const PointerEvent& event)
{
    const bool isMouse = event.Id == MousePointer;
    // A mouse is known from its first move, a finger only from its touch.
    const bool arrives = event.Action == PointerAction::Down || (isMouse && event.Action == PointerAction::Move);
    auto pointer = std::ranges::find(pointers, event.Id, &Pointer::Id);
    if (pointer == pointers.end())
    {
        if (!arrives)
            return;
        pointer = pointers.insert(pointer, {.Id = event.Id, .Position = event.Position});
    }

    if (arrives)
        lastDevice = isMouse ? InputDevice::Mouse : InputDevice::Touch;
    pointer->Position = event.Position;
    if (event.Action != PointerAction::Move)
        pointer->IsPressed = event.Action == PointerAction::Down;
    // A lifted finger is gone, while the mouse stays, no longer pressed.
    if (event.Action == PointerAction::Cancel || (event.Action == PointerAction::Up && !isMouse))
        pointers.erase(pointer);
    events.emplace_back(event);
}

void Input::Apply(const FocusEvent& event)
{
    if (event.HasFocus == hasFocus)
        return;
    hasFocus = event.HasFocus;
    if (!hasFocus)
    {
        // The releases would go to whichever application is in front by then.
        for (std::size_t key = 0; key < KeyCount; ++key)
            Apply(KeyEvent{static_cast<Key>(key), KeyAction::Up});
        // Each cancel removes its pointer, which ends the loop. The focus event follows the
        // releases and cancels.
        while (!pointers.empty())
            Apply(PointerEvent{pointers.back().Id, PointerAction::Cancel, pointers.back().Position});
    }
    events.emplace_back(event);
}

} // namespace Vessa
