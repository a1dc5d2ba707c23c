// "slide-in(direction, screens)": the element jumps that many screens away and slides back, in real time. The direction
// is where it comes from: left, right, up or down, or above or below for its parent's origin. Without one it comes from
// the right; without a distance, from as far as the last time.
#pragma once

#include "ui/animations/ui_animation.hpp"
#include "ui/transitions/transition_direction.hpp"

namespace Quor
{

class UISlideIn : public UIAnimation
{
public:
    using UIAnimation::UIAnimation;

    static List Register();

    /// Where the target is now is where it will end. Throws InvalidCastException unless it has a RectTransform.
    void Prepare(Component& target, const UIAnimationStyle& animationStyle, StyleContext& context) override;
    void Animate(Component& target, const UIAnimationStyle& animationStyle, StyleContext& context,
                 const Completion& onComplete) override;

private:
    Vector2 AnchorFromDirection(TransitionDirection direction, Vector2 screenSize) const;

    Vector2 canvasScale{1, 1};
    Vector2 targetPosition;
    float offsetMultiplier = 1;
};

} // namespace Quor
