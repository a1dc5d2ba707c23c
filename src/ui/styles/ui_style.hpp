// What a style rule sets on an element, and its pseudo-styles: what it sets on an occasion such as ":show".
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/ordered_map.hpp"
#include "ui/styles/ui_animation_style.hpp"

#include <optional>
#include <string_view>

namespace Quor
{

struct UIStyle
{
    std::string Selector;
    /// The key of a pseudo-style; empty for a rule.
    std::string Modifier;

    /// Of texts.
    std::optional<Vessa::Color> Color;
    std::optional<Vessa::Color> BackgroundColor;
    std::optional<float> FontSize;
    std::optional<int> FontWeight;
    /// In seconds: how long a topic's pseudo-style holds, or how long an animated click waits.
    std::optional<float> TriggerDelay;
    std::vector<UIAnimationStyle> Animations;
    OrderedMap<std::string, UIStyle> PseudoStyles;

    /// Cascades the other style onto this one: what it sets wins, and its animations come last.
    UIStyle& Append(const UIStyle& other);

    /// A copy without the selector and the modifier.
    UIStyle Clone() const;

    /// This style itself for an empty modifier; null when it has no such pseudo-style.
    const UIStyle* GetPseudoStyle(std::string_view modifier) const;

    /// The seconds until every animation has run once.
    float GetAnimationLength() const;
};

} // namespace Quor
