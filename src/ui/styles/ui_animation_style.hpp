// One entry of a rule's "animation" property: which animation to play, and how.
#pragma once

#include "engine/tween/tween.hpp"
#include "foundation/quor.hpp"

#include <string>
#include <vector>

namespace Quor
{

struct UIAnimationStyle
{
    /// The name under which the animation is registered.
    std::string Name;
    std::vector<std::string> Parameters;
    /// In seconds.
    float Duration = 0;
    float Delay = 0;
    int Iterations = Tween::Forever;
    Ease Easing = Ease::Linear;

    UIAnimationStyle Clone() const { return *this; }

    friend bool operator==(const UIAnimationStyle&, const UIAnimationStyle&) = default;
};

} // namespace Quor
