// Fades a screen in or out as a whole, through a CanvasGroup that it adds where there is none. It has no direction.
#pragma once

#include "ui/transitions/transition.hpp"

namespace Quor
{

class FadeTransition : public Transition
{
public:
    void Prepare(RectTransform& target, TransitionDirection direction = {}) override;

    /// A screen that has faded out is parked beside the display.
    void Animate(RectTransform& target, TransitionDirection direction = {}, const Completion& onComplete = {}) override;
};

} // namespace Quor
