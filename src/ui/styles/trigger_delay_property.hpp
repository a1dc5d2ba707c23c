// The one property that the framework adds to CSS. It is neither inherited nor animated.
#pragma once

#include "ui/css/style_rule.hpp"
#include "ui/css/values.hpp"

namespace Quor
{

struct TriggerDelayProperty
{
    static constexpr std::string_view Name = "trigger-delay";

    /// In seconds. A rule may declare a list of times, but only a single one sets a delay.
    static std::optional<float> Of(const Css::StyleRule& rule) { return Css::Values::ToSeconds(rule.ValueOf(Name)); }
};

} // namespace Quor
