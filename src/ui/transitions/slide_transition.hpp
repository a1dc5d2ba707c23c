// Moves a screen in from one display size away, or out to there.
#pragma once

#include "ui/transitions/transition.hpp"

namespace Quor
{

class SlideTransition : public Transition
{
public:
    SlideTransition() = default;
    SlideTransition(TransitionDirection direction, float duration, Quor::TransitionType transitionType);

    /// In the units of the canvas. Default is to the left; Below and Above give no offset.
    Vector2 AnchorFromDirection(TransitionDirection direction) const;

    // For both, the direction Default stands for the transition's own.
    void Prepare(RectTransform& target, TransitionDirection direction = {}) override;
    void Animate(RectTransform& target, TransitionDirection direction = {}, const Completion& onComplete = {}) override;

private:
    Vector2 OutOfView(TransitionDirection direction) const;
};

} // namespace Quor
