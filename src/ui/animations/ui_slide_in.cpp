/*
 * Slides an element in from a point computed out of its resting place and the screen size. Prepare
 * stores the resting place in the object and moves the element to the start; Animate then tweens
 * it back. Since one object serves every element, the stored place holds only until the next
 * Prepare, and the two calls must follow each other directly.
 */
#include "ui/animations/ui_slide_in.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace Quor
{
namespace
{

constexpr std::pair<std::string_view, TransitionDirection> DirectionWords[] = {
    {"left", TransitionDirection::Left}, {"right", TransitionDirection::Right}, {"up", TransitionDirection::Up},
    {"down", TransitionDirection::Down}, {"above", TransitionDirection::Above}, {"below", TransitionDirection::Below},
};

TransitionDirection DirectionOf(const UIAnimationStyle& entry)
{
    for (const auto& [word, direction] : DirectionWords)
    {
        // Only the first parameter is looked at. A missing or unknown word matches nothing and
        // falls through to Right.
        if (!entry.Parameters.empty() && EqualsIgnoreCase(word, entry.Parameters.front()))
            return direction;
    }
    return TransitionDirection::Right;
}

} // namespace

UIAnimation::List UISlideIn::Register()
{
    return {std::make_shared<UISlideIn>("slide-in")};
}

void UISlideIn::Prepare(Component& target, const UIAnimationStyle& animationStyle, StyleContext& /*context*/)
{
    RectTransform* rectangle = RectTransform::Of(target.GetObject());
    if (!rectangle)
        throw InvalidCastException("\"" + target.Name() + "\" cannot slide in: it has no RectTransform");

    const Vector3 place = rectangle->LocalPosition();
    // Both fields must be set before AnchorFromDirection is called, because it reads them.
    targetPosition = {place.x, place.y};
    offsetMultiplier = NumberParameter(animationStyle, 1).value_or(offsetMultiplier);
    const Vector2 start = AnchorFromDirection(DirectionOf(animationStyle), target.GetWorld().ScreenSize());
    rectangle->SetLocalPosition({start.x, start.y, 0});
}

void UISlideIn::Animate(Component& target, const UIAnimationStyle& animationStyle, StyleContext& /*context*/,
                        const Completion& /*onComplete*/)
{
    Transform& transform = target.GetTransform();
    // An older tween of this transform would pull against the new one.
    Tweens::Kill(transform);
    // The place is handed over as a value of its own, so a later Prepare for another element does
    // not redirect this tween.
    Tweens::MoveLocal(transform, {targetPosition.x, targetPosition.y, 0}, animationStyle.Duration)
        .SetDelay(animationStyle.Delay)
        .SetEase(animationStyle.Easing)
        .UseRealTime();
}

Vector2 UISlideIn::AnchorFromDirection(TransitionDirection direction, Vector2 screenSize) const
{
    // With a target x of 100, a multiplier of 1, a scale of 1 and a screen 1920 wide, Left starts
    // at 100 - 1920 = -1820 and Right at 2020.
    const Vector2 sideways{offsetMultiplier * screenSize.x / canvasScale.x, 0};
    const Vector2 upwards{0, offsetMultiplier * screenSize.y / canvasScale.y};
    switch (direction)
    {
    case TransitionDirection::Default:
    case TransitionDirection::Left:
        return targetPosition - sideways;
    case TransitionDirection::Right:
        return targetPosition + sideways;
    case TransitionDirection::Up:
        return targetPosition + upwards;
    case TransitionDirection::Down:
        return targetPosition - upwards;
    // These two ignore the distance and start at the zero position returned below.
    case TransitionDirection::Below:
    case TransitionDirection::Above:
        break;
    }
    return {};
}

} // namespace Quor
