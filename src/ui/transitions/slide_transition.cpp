#include "ui/transitions/slide_transition.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace Quor
{

SlideTransition::SlideTransition(TransitionDirection direction, float duration, Quor::TransitionType transitionType)
{
    Direction = direction;
    Duration = duration;
    TransitionType = transitionType;
}

Vector2 SlideTransition::AnchorFromDirection(TransitionDirection direction) const
{
    const Vector2 display = World::Current().ScreenSize();
    switch (direction)
    {
    case TransitionDirection::Default:
    case TransitionDirection::Left:
        return {-display.x / CanvasScale.x, 0};
    case TransitionDirection::Right:
        return {display.x / CanvasScale.x, 0};
    case TransitionDirection::Up:
        return {0, display.y / CanvasScale.y};
    case TransitionDirection::Down:
        return {0, -display.y / CanvasScale.y};
    default:
        return {};
    }
}

void SlideTransition::Prepare(RectTransform& target, TransitionDirection direction)
{
    if (TransitionType == Quor::TransitionType::In)
        target.SetAnchoredPosition(OutOfView(direction));
}

void SlideTransition::Animate(RectTransform& target, TransitionDirection direction, const Completion& onComplete)
{
    const Vector2 end = TransitionType == Quor::TransitionType::In ? Vector2() : OutOfView(direction);
    Tweens::Kill(target);
    Play(Tweens::MoveAnchored(target, end, Duration), onComplete);
}

Vector2 SlideTransition::OutOfView(TransitionDirection direction) const
{
    return AnchorFromDirection(direction == TransitionDirection::Default ? Direction : direction);
}

} // namespace Quor
