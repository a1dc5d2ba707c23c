// The state of keys and pointers in this frame: `world.Get<Input>()`. Events are posted at any time and take effect
// together when the next frame begins, so a press shorter than a frame is not lost. Main thread only.
#pragma once

#include "engine/core/event.hpp"
#include "engine/input/input_event.hpp"

#include <bitset>
#include <span>

namespace Vessa
{

class World;

enum class InputDevice
{
    Keys,
    Mouse,
    Touch,
};

/// The mouse while it is over the window, or a finger while it touches the screen.
struct Pointer
{
    PointerId Id = MousePointer;
    /// In pixels from the bottom left corner of the screen.
    Vector2 Position;
    bool IsPressed = false;
};

class Input
{
public:
    explicit Input(World& world);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Raised at the beginning of a frame. Losing the focus also releases every key and cancels every pointer.
    Event<bool> FocusChanged;

    void Post(const InputEvent& event) { posted.push_back(event); }

    /// True for at least one frame, however short the press.
    bool IsHeld(Key key) const { return held[Index(key)] || wentDown[Index(key)]; }

    /// True for one frame. A frame may have no fixed step, or several: what acts in those must remember the press.
    bool WentDown(Key key) const { return wentDown[Index(key)]; }
    bool WentUp(Key key) const { return wentUp[Index(key)]; }
    bool BackWentDown() const { return WentDown(Key::Escape); }

    /// Hides this frame's press from all who ask later: the key that closes a menu should not also make the hero jump.
    void Consume(Key key) { wentDown[Index(key)] = false; }

    std::span<const Pointer> Pointers() const { return pointers; }

    /// What took effect in this frame, in order.
    std::span<const InputEvent> Events() const { return events; }

    /// Before any input: Touch on a phone, Keys elsewhere.
    InputDevice LastDevice() const { return lastDevice; }
    bool HasFocus() const { return hasFocus; }

    bool CursorVisible() const { return cursorVisible; }
    void SetCursorVisible(bool visible) { cursorVisible = visible; }

    /// Whether the device may turn its screen off when there has been no input for a while.
    bool ScreenMaySleep() const { return screenMaySleep; }
    void SetScreenMaySleep(bool maySleep) { screenMaySleep = maySleep; }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void BeginFrame();
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const FocusEvent& event);

    World& world;
    ListenerId frameListener;
    std::vector<InputEvent> posted;
    std::vector<InputEvent> events;
    std::vector<Pointer> pointers;
    std::bitset<KeyCount> held;
    std::bitset<KeyCount> wentDown;
    std::bitset<KeyCount> wentUp;
    InputDevice lastDevice;
    bool hasFocus = true;
    bool cursorVisible = true;
    bool screenMaySleep = true;
};

} // namespace Vessa
