/*
 * Passes the driver's inputs on to a simulated player as key strokes or finger touches. Set keeps
 * the actions now held and calls Send only when one changes, so a caller may repeat its wishes in
 * every frame.
 */
#include "tests/system/playthrough/controls.hpp"

#include "kits/platformer/input/touch_control.hpp"

namespace Verdalis::Playthrough
{
namespace
{

/// Leaves the first ids to taps.
constexpr PointerId FirstFinger = 10;

} // namespace

void Controls::Set(InputAction action, bool down)
{
    // insert reports true for an action not yet held, and erase counts 1 for one that was; a
    // repeated call therefore sends nothing.
    if (down ? held.insert(action).second : held.erase(action) > 0)
        Send(action, down);
}

void Controls::LetGo()
{
    // Set erases from held, which would invalidate a running iterator, so the first entry is
    // fetched afresh until none is left.
    while (!held.empty())
        Set(*held.begin(), false);
}

void Keyboard::Confirm(std::string_view /*button*/)
{
    world.Player.Press(Key::Enter);
}

void Keyboard::ClosePanel()
{
    world.Player.Press(Key::E);
}

void Keyboard::Send(InputAction action, bool down)
{
    static const std::map<InputAction, Key> keys = {{InputAction::Left, Key::Left},
                                                    {InputAction::Right, Key::Right},
                                                    {InputAction::Jump, Key::Space},
                                                    {InputAction::Interact, Key::E},
                                                    {InputAction::Shoot, Key::X}};
    if (down)
        world.Player.Hold(keys.at(action));
    else
        world.Player.Release(keys.at(action));
}

void Touchscreen::Confirm(std::string_view button)
{
    world.Player.Tap(world.Named(button));
}

void Touchscreen::ClosePanel()
{
    // A panel may hide its button at first.
    if (const SceneObject* button = world.Scenes().Find("Close"))
        world.Player.Tap(*button);
    else
        world.RunFrames();
}

void Touchscreen::Send(InputAction action, bool down)
{
    // An action of value 2 gets finger 12, so two held controls never share one.
    const PointerId finger = FirstFinger + static_cast<PointerId>(action);
    if (!down)
    {
        // The finger is lifted where it went down, even if the control has since moved; without a
        // touch on record there is nothing to lift.
        if (const auto lifted = fingers.extract(action))
            world.Player.PointerUp(lifted.mapped(), finger);
        return;
    }
    for (const Ref<TouchControl>& control : world.Scenes().FindComponents<TouchControl>())
    {
        if (control->Action == action)
        {
            fingers[action] = Testing::TestInput::CenterOf(control->GetObject());
            world.Player.PointerDown(fingers[action], finger);
        }
    }
}

} // namespace Verdalis::Playthrough
