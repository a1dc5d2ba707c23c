// A player for tests, whose keys, clicks and touches go down the same path as a device's.
#pragma once

#include "engine/input/input.hpp"
#include "tests/support/test_world.hpp"

namespace Testing
{

/// Points are pixels from the bottom left corner of the screen.
class TestInput
{
public:
    explicit TestInput(TestWorld& world) : world(world), input(world.Get<Vessa::Input>()) {}

    // These take effect in the next frame that the test runs.
    void Hold(Vessa::Key key);
    void Release(Vessa::Key key);
    void PointerDown(Vessa::Vector2 point, Vessa::PointerId id = Vessa::MousePointer);
    void PointerMove(Vessa::Vector2 point, Vessa::PointerId id = Vessa::MousePointer);
    void PointerUp(Vessa::Vector2 point, Vessa::PointerId id = Vessa::MousePointer);
    void SetFocus(bool hasFocus);

    // These go down and up again, and run the one frame in which that happens.
    void Press(Vessa::Key key);
    void Click(Vessa::Vector2 point);
    void Tap(Vessa::Vector2 point);

    /// At the middle of the widget, and so on whatever covers it there.
    void Click(const Vessa::SceneObject& widget) { Click(CenterOf(widget)); }
    void Tap(const Vessa::SceneObject& widget) { Tap(CenterOf(widget)); }

    /// Of an object in a screen canvas.
    static Vessa::Vector2 CenterOf(const Vessa::SceneObject& widget);

private:
    TestWorld& world;
    Vessa::Input& input;
};

} // namespace Testing
