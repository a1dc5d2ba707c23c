/*
 * Reads a numeric parameter so that a caller's default replaces only one left out, not an
 * unreadable one.
 */
#include "ui/animations/ui_animation.hpp"

#include "ui/css/values.hpp"

namespace Quor
{

std::optional<float> UIAnimation::NumberParameter(const UIAnimationStyle& animationStyle, std::size_t index)
{
    if (index >= animationStyle.Parameters.size())
        return std::nullopt;
    return Css::Values::ToNumber(animationStyle.Parameters[index]).value_or(0);
}

} // namespace Quor
