/*
 * Each gesture ends as events posted to the world's input, which a later frame takes up. The
 * single steps only post, so a test can put several into one frame; Press, Click and Tap are built
 * from them and run that frame themselves.
 */
#include "tests/support/test_input.hpp"

#include "engine/widgets/rect_transform.hpp"

namespace Testing
{

using namespace Vessa;

void TestInput::Hold(Key key)
{
    input.Post(KeyEvent{key, KeyAction::Down});
}

void TestInput::Release(Key key)
{
    input.Post(KeyEvent{key, KeyAction::Up});
}

void TestInput::PointerDown(Vector2 point, PointerId id)
{
    input.Post(PointerEvent{id, PointerAction::Down, point});
}

void TestInput::PointerMove(Vector2 point, PointerId id)
{
    input.Post(PointerEvent{id, PointerAction::Move, point});
}

void TestInput::PointerUp(Vector2 point, PointerId id)
{
    input.Post(PointerEvent{id, PointerAction::Up, point});
}

void TestInput::SetFocus(bool hasFocus)
{
    input.Post(FocusEvent{hasFocus});
}

void TestInput::Press(Key key)
{
    Hold(key);
    Release(key);
    world.RunFrames();
}

void TestInput::Click(Vector2 point)
{
    PointerDown(point);
    PointerUp(point);
    world.RunFrames();
}

void TestInput::Tap(Vector2 point)
{
    // Far from the numbers that a test gives the fingers it holds down meanwhile.
    constexpr PointerId TappingFinger = 1000;
    PointerDown(point, TappingFinger);
    PointerUp(point, TappingFinger);
    world.RunFrames();
}

Vector2 TestInput::CenterOf(const SceneObject& widget)
{
    // The component is used without a check, so the widget must have a RectTransform.
    const RectTransform& transform = *widget.GetComponent<RectTransform>();
    // The middle of the rectangle goes through the transform, so the widget's own placement
    // counts; the depth is dropped.
    return transform.TransformPoint(transform.GetRect().Center()).XY();
}

} // namespace Testing
