/*
 * Turns what SDL reports about keys, mouse, fingers and focus into the engine's own input events
 * and posts them to the world's Input. PumpEvents first applies Input's wishes for the cursor and
 * the screen saver, then empties SDL's queue, showing each event to the observer, if there is one,
 * and handing all but a quit to Translate. Translate picks a converter by the event's type; an
 * empty result means that the event is dropped. Positions of mouse and fingers alike are scaled to
 * the world's screen size and counted from the bottom left.
 */
#include "engine/platform/sdl_events.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"

#include <SDL.h>

#include <limits>

namespace Vessa
{
namespace
{

std::optional<Key> KeyOf(SDL_Scancode code)
{
    // Relies on Key holding its letters in one run, in SDL's order: SDL_SCANCODE_C is two past A,
    // so it gives the key two past Key::A. A scancode names a place on the keyboard, not the
    // letter that the user's layout puts there.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    switch (code)
    {
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        return Key::Escape;
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event)
{
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    if (!key)
        return std::nullopt;
    if (event.type == SDL_KEYUP)
        return KeyEvent{*key, KeyAction::Up};
    // A held key sends further key-down events with repeat set, so holding Space gives Down,
    // Repeat, Repeat and at last Up.
    return KeyEvent{*key, event.repeat != 0 ? KeyAction::Repeat : KeyAction::Down};
}

/// From fractions of the window, counted from its top left corner.
Vector2 ToScreen(Vector2 fraction, Vector2 screen)
{
    // On a screen of 1600 by 1200, a point a quarter across and a quarter down, {0.25, 0.25},
    // becomes {0.25, 0.75} and then {400, 900}.
    return Vector2{fraction.x, 1 - fraction.y} * screen;
}

template <class MouseEvent>
std::optional<InputEvent> FromMouse(const MouseEvent& event, PointerAction action, Vector2 screen)
{
    // A touch also comes as a mouse event, and a click as a touch if SDL is told so: each must count only once.
    if (event.which == SDL_TOUCH_MOUSEID || SDL_GetHintBoolean(SDL_HINT_MOUSE_TOUCH_EVENTS, SDL_FALSE))
        return std::nullopt;

    // On a dense display the window's own units are larger than pixels.
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(event.windowID))
        SDL_GetWindowSize(window, &width, &height);
    // The size stays zero when the event's window is no longer found, and dividing by it would
    // give no usable position.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const Vector2 fraction{static_cast<float>(event.x) / static_cast<float>(width),
                           static_cast<float>(event.y) / static_cast<float>(height)};
    return PointerEvent{MousePointer, action, ToScreen(fraction, screen)};
}

// SDL gives touch positions as fractions already, so no window size is needed. An unknown kind of
// device sorts below the direct one and is let through.
std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& event, PointerAction action, Vector2 screen)
{
    // A laptop's touch pad reports fingers too, but they point at nothing on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return std::nullopt;
    const PointerId id = event.fingerId & std::numeric_limits<PointerId>::max();
    return PointerEvent{id, action, ToScreen({event.x, event.y}, screen)};
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return FocusEvent{false};
    case SDL_WINDOWEVENT_LEAVE:
        // SDL's leave event brings no position, so the cancel carries a zero one.
        return PointerEvent{MousePointer, PointerAction::Cancel, {}};
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> Translate(const SDL_Event& event, Vector2 screen)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FromKey(event.key);
    case SDL_MOUSEMOTION:
        return FromMouse(event.motion, PointerAction::Move, screen);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return FromMouse(event.button, event.type == SDL_MOUSEBUTTONUP ? PointerAction::Up : PointerAction::Down,
                         screen);
    case SDL_FINGERDOWN:
        return FromFinger(event.tfinger, PointerAction::Down, screen);
    case SDL_FINGERMOTION:
        return FromFinger(event.tfinger, PointerAction::Move, screen);
    case SDL_FINGERUP:
        return FromFinger(event.tfinger, PointerAction::Up, screen);
    case SDL_WINDOWEVENT:
        return FromWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
        return FocusEvent{false};
    case SDL_APP_DIDENTERFOREGROUND:
        return FocusEvent{true};
    default:
        return std::nullopt;
    }
}

void ApplyWishes(const Input& input)
{
    if ((SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) != input.CursorVisible())
        SDL_ShowCursor(input.CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    if (input.ScreenMaySleep())
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

} // namespace

bool PumpEvents(World& world, const std::function<void(const SDL_Event&)>& observe)
{
    Input& input = world.Get<Input>();
    ApplyWishes(input);

    bool keepRunning = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
    {
        if (observe)
            observe(event);
        // A quit does not end the loop, so events queued behind it are still posted.
        if (event.type == SDL_QUIT)
            keepRunning = false;
        else if (const std::optional<InputEvent> translated = Translate(event, world.ScreenSize()))
            input.Post(*translated);
    }
    return keepRunning;
}

} // namespace Vessa
