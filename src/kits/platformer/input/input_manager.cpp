/*
 * Gathers keys and touches into one set of buttons, one for each action, once in each frame's
 * input phase. Sample first brings the touch controls up to date, then collects raw readings from
 * both sources, and finally turns them into held and pressed states that others can ask for.
 * Holders can suspend all this; keys that were down during a suspension are kept from acting by
 * accident when it ends.
 */
#include "kits/platformer/input/input_manager.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "kits/platformer/input/touch_control.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

constexpr ExecutionOrder InputManagerOrder{-900};

// Several keys may serve one action.
constexpr std::pair<Key, InputAction> KeyBindings[] = {
    {Key::Left, InputAction::Left}, {Key::A, InputAction::Left},     {Key::Right, InputAction::Right},
    {Key::D, InputAction::Right},   {Key::Space, InputAction::Jump}, {Key::E, InputAction::Interact},
    {Key::X, InputAction::Shoot},   {Key::Up, InputAction::Up},      {Key::W, InputAction::Up},
    {Key::Down, InputAction::Down}, {Key::S, InputAction::Down},     {Key::Escape, InputAction::Pause},
};

std::size_t IndexOf(InputAction action)
{
    return static_cast<std::size_t>(action);
}

} // namespace

void InputManager::OnCreate()
{
    // Asked for first, the engine's input also has its turn first in each frame.
    usesTouch = GetWorld().Get<Input>().LastDevice() == InputDevice::Touch;
    GetWorld().Phase(FramePhase::Input).Add(*this, [this] { Sample(); });

    // Controls that are hidden at this moment must be found too, since a later touch may bring
    // them up.
    if (TouchControls)
        controls = TouchControls->GetComponentsInChildren<TouchControl>(Include::Inactive);
    ShowTouchControls();
}

// When both directions are held, the later one wins: holding right and then pressing left gives
// -1, and letting go of left gives 1 again. A press that is already over still steers for its
// step.
float InputManager::Horizontal() const
{
    const bool left = Button(InputAction::Left).IsHeld() || Button(InputAction::Left).WentDownForStep(GetClock());
    const bool right = Button(InputAction::Right).IsHeld() || Button(InputAction::Right).WentDownForStep(GetClock());
    if (left && (leftIsLater || !right))
        return -1;
    return right ? 1 : 0;
}

// Emptying the buttons at once also drops presses that no step has used yet. The flag makes the
// next sample deaf, even if the holder resumes before it.
void InputManager::Suspend(const Object& holder)
{
    holders.emplace_back(holder);
    wasSuspended = true;
    buttons = {};
}

void InputManager::Resume(const Object& holder)
{
    // One call removes all entries of this holder, however often it suspended, and clears out
    // references that have become empty. Other holders keep the input suspended.
    std::erase_if(holders, [&holder](const Ref<const Object>& held) { return !held || held.Get() == &holder; });
}

bool InputManager::IsSuspended() const
{
    // Empty references do not count, so a holder that vanished without resuming does not block the
    // input forever.
    return std::ranges::any_of(holders, [](const Ref<const Object>& holder) { return static_cast<bool>(holder); });
}

void InputManager::Sample()
{
    // A widget may have closed its panel earlier in this very frame, with a key that is also one of ours.
    const bool deaf = std::exchange(wasSuspended, IsSuspended()) || !IsActiveAndEnabled();
    // This precedes the reading of touches, because only active controls can be hit: the touch
    // that brings the controls up can then already press one.
    ShowTouchControls();

    Readings readings{};
    ReadKeys(readings);
    ReadTouches(readings);
    for (std::size_t index = 0; index < ActionCount; ++index)
    {
        const Reading reading = readings[index];
        InputButton& button = buttons[index];
        // A direction that is still held may take effect again.
        const bool steers = index == IndexOf(InputAction::Left) || index == IndexOf(InputAction::Right);
        // A button held while deaf stays stale until it is let go or pressed anew. If Space closes
        // a panel and stays down, the deaf frame marks it, the following frames keep the mark, and
        // no jump comes of it.
        button.stale = reading.Held && !steers && (deaf || (button.stale && !reading.Pressed));

        const bool held = reading.Held && !deaf && !button.stale;
        // Besides a reported press, a change from not held to held counts. That covers a finger
        // that slides onto a control, and a direction still held when a suspension ends.
        button.wentDown = held && (reading.Pressed || !button.held);
        button.held = held;
        // The press is booked for the step after the present count: at 41 it gets 42. Frames may
        // pass without a fixed step, and a press must not be lost in them.
        if (button.wentDown)
            button.pressStep = GetClock().FixedStepCount() + 1;
        if (button.wentDown && steers)
            leftIsLater = index == IndexOf(InputAction::Left);
    }

    for (const Ref<TouchControl>& control : controls)
    {
        // The look follows the action rather than the finger, so suspended or stale input does not
        // show as pressed.
        if (control)
            control->ShowPressed(Button(control->Action).IsHeld());
    }
}

void InputManager::ShowTouchControls()
{
    // The events are taken in order, so the last device used in the frame decides.
    for (const InputEvent& event : GetWorld().Get<Input>().Events())
    {
        // Escape is also a phone's back key, which is no sign of a keyboard.
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->Code != Key::Escape)
            usesTouch = false;
        if (const auto* pointer = std::get_if<PointerEvent>(&event); pointer && pointer->Id != MousePointer)
            usesTouch = true;
    }
    if (TouchControls)
        TouchControls->SetActive(usesTouch && !IsSuspended());
}

void InputManager::ReadKeys(Readings& readings) const
{
    const Input& input = GetWorld().Get<Input>();
    // Readings are joined with "or": with Left and A both down, letting go of one keeps the action
    // held.
    for (const auto& [key, action] : KeyBindings)
    {
        readings[IndexOf(action)].Held |= input.IsHeld(key);
        readings[IndexOf(action)].Pressed |= input.WentDown(key);
    }
}

void InputManager::ReadTouches(Readings& readings) const
{
    const Input& input = GetWorld().Get<Input>();
    // Where each finger is now decides what it holds, so sliding from one control to another
    // changes the action without a new touch. The mouse does not work the controls.
    for (const Pointer& pointer : input.Pointers())
    {
        if (const TouchControl* control = pointer.Id != MousePointer ? ControlAt(pointer.Position) : nullptr)
            readings[IndexOf(control->Action)].Held = true;
    }

    // The events also show a tap that is over already.
    for (const InputEvent& event : input.Events())
    {
        const auto* touch = std::get_if<PointerEvent>(&event);
        if (!touch || touch->Id == MousePointer || touch->Action != PointerAction::Down)
            continue;
        // Held is set along with Pressed, because Sample ignores a press that is not held. A tap
        // that is already over thus counts as held for this one frame.
        if (const TouchControl* control = ControlAt(touch->Position))
            readings[IndexOf(control->Action)] = {.Held = true, .Pressed = true};
    }
}

// Controls may reach over one another, so the nearest takes the touch: distances of 12 and 5
// choose the second, and a tie keeps the earlier in the list. The result is null if no active
// control gives a distance.
TouchControl* InputManager::ControlAt(Vector2 screenPoint) const
{
    TouchControl* nearest = nullptr;
    float nearestDistance = 0;
    for (const Ref<TouchControl>& control : controls)
    {
        const auto distance =
            control && control->IsActiveAndEnabled() ? control->DistanceTo(screenPoint) : std::nullopt;
        if (distance && (!nearest || *distance < nearestDistance))
        {
            nearest = control.Get();
            nearestDistance = *distance;
        }
    }
    return nearest;
}

void InputManager::Describe(Type<InputManager>& type)
{
    type.Base<Component>().Attribute(InputManagerOrder).Field("TouchControls", &InputManager::TouchControls);
}

void Describe(Type<InputAction>& type)
{
    type.Enumerator("Left", InputAction::Left)
        .Enumerator("Right", InputAction::Right)
        .Enumerator("Jump", InputAction::Jump)
        .Enumerator("Interact", InputAction::Interact)
        .Enumerator("Shoot", InputAction::Shoot)
        .Enumerator("Up", InputAction::Up)
        .Enumerator("Down", InputAction::Down)
        .Enumerator("Pause", InputAction::Pause);
}

} // namespace Kits
