// Knows the world's canvases, hands the player's input to their widgets at the beginning of each frame, and draws them
// over the camera's picture. Get it with `world.Get<WidgetSystem>()`.
#pragma once

#include "engine/widgets/focus_navigator.hpp"
#include "engine/widgets/pointer_router.hpp"

namespace Vessa
{

class Canvas;
class DrawList;
class Graphics;

class WidgetSystem
{
public:
    explicit WidgetSystem(World& world);
    ~WidgetSystem();
    WidgetSystem(const WidgetSystem&) = delete;
    WidgetSystem& operator=(const WidgetSystem&) = delete;

    /// For sounds: the player has pressed any button or set any slider, or has moved the focus by key or mouse.
    Event<Selectable&> ControlPressed;
    Event<Selectable&> ControlFocused;

    /// Null when keys reach no control; then arrows, Enter and Space are left to the game.
    Selectable* FocusedControl() const { return focus.Focused(); }
    void Focus(Selectable& control) { focus.Give(control); }

    /// Whether the focus is to be seen, which it is only while keys are in use.
    bool ShowsFocus() const { return input.LastDevice() == InputDevice::Keys; }

private:
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void HandleInput();
    void HandlePointer(const PointerEvent& event);
    void HandleKey(const KeyEvent& event);
    void MoveFocus(Selectable& control);

    /// Brings `placed` and the focus up to date with the scene.
    void Survey();
    void PrepareCanvases();
    void Draw(DrawList& list);
    void DrawFocusRing(DrawList& list, const Canvas& canvas) const;

    World& world;
    Input& input;
    Graphics& graphics;
    ListenerId inputListener;
    ListenerId drawListener;
    std::vector<Canvas*> canvases;
    /// For input, and for the canvas that is being drawn; a handler may ask for a screen capture.
    std::vector<PlacedWidget> placed;
    std::vector<PlacedWidget> drawn;
    PointerRouter pointers;
    FocusNavigator focus;
};

} // namespace Vessa
