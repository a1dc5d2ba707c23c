// The words by which a style sheet names the tweens' easings.
#pragma once

#include "engine/tween/easing.hpp"

#include <string_view>
#include <utility>

namespace Quor::StyleHelper
{

inline constexpr std::pair<std::string_view, Vessa::Ease> EasingCssToKinora[] = {
    {"linear", Vessa::Ease::Linear},
    {"in-sine", Vessa::Ease::InSine},
    {"out-sine", Vessa::Ease::OutSine},
};

} // namespace Quor::StyleHelper
