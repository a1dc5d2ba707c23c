// "pulsate(amount)": the element swells by that much and shrinks back, once for each iteration, in game time.
#pragma once

#include "ui/animations/ui_animation.hpp"

namespace Quor
{

class PulsateAnimation : public UIAnimation
{
public:
    using UIAnimation::UIAnimation;

    static List Register();

    /// Starts from the element's initial scale, so that pulses never build up.
    void Animate(Component& target, const UIAnimationStyle& animationStyle, StyleContext& context,
                 const Completion& onComplete) override;
};

} // namespace Quor
