// The declarations by which a screen class names its own transitions. Subclasses inherit them.
//
//     type.Base<CoreBaseScreen>().Attribute(InTransitionAttribute{TypeOf<FadeTransition>, 0.3f});
#pragma once

#include "engine/types/type_info.hpp"
#include "ui/transitions/transition.hpp"

namespace Quor
{

template <TransitionType Kind>
struct TransitionAttribute
{
    /// A class derived from Transition, with a constructor without arguments.
    TypeGetter Transition = nullptr;
    float Duration = 0;
    float Delay = 0;
    bool GapLessDelay = true;
    TransitionDirection Direction = TransitionDirection::Default;
    Ease Easing = DefaultEase;
};

using InTransitionAttribute = TransitionAttribute<TransitionType::In>;
using OutTransitionAttribute = TransitionAttribute<TransitionType::Out>;

} // namespace Quor
