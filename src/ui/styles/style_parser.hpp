// Turns parsed CSS into the framework's styles. Any thread may use it.
#pragma once

#include "ui/css/style_rule.hpp"
#include "ui/styles/ui_style.hpp"

namespace Quor
{

class StyleParser
{
public:
    /// What style sheets may say beyond standard CSS: ":click", ":show", ":hide" and ":topic(name)".
    static Css::Vocabulary Vocabulary();

    /// One style for each selector, in the order of first appearance, with its pseudo-styles folded into it. Throws
    /// like ParseRule.
    static std::vector<UIStyle> ParseRules(std::span<const Css::StyleRule> rules);

    /// Of "button :show", the selector is "button" and the modifier ":show". Throws like ParseAnimations.
    static UIStyle ParseRule(const Css::StyleRule& rule);

    /// Reads "name(parameters) duration easing delay iterations | ...", in which all but the name may be left out.
    /// Throws FormatException for a duration or a delay that is not a time, and for a stray ")".
    static std::vector<UIAnimationStyle> ParseAnimations(std::string_view text);

    // Each of these reads a single value, and gives none for anything else.

    /// Hexadecimal digits after "#", or a name.
    static std::optional<Color32> ParseColor(std::string_view text);
    /// Without a unit.
    static std::optional<float> ParseNumber(std::string_view text);
    /// 100, 200 and so on, up to 900.
    static std::optional<int> ParseWeight(std::string_view text);
    /// With the unit "s" or "ms"; gives seconds.
    static std::optional<float> ParseTime(std::string_view text);
};

} // namespace Quor
