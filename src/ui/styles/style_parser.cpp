#include "ui/styles/style_parser.hpp"

#include "engine/core/text.hpp"
#include "ui/css/values.hpp"
#include "ui/styles/style_helper.hpp"
#include "ui/styles/trigger_delay_property.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Quor
{
namespace
{

/// The places of an animation's settings, after its name and its parameters.
enum Setting : std::size_t
{
    DurationSetting,
    EasingSetting,
    DelaySetting,
    IterationsSetting,
};

/// Splits at each of the separators, and drops the empty pieces.
std::vector<std::string> Pieces(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;)
    {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

Ease EasingNamed(std::string_view word)
{
    for (const auto& [name, easing] : StyleHelper::EasingCssToKinora)
    {
        if (EqualsIgnoreCase(name, Trim(word)))
            return easing;
    }
    return Ease::Linear;
}

float RequireTime(std::string_view text, std::string_view role, std::string_view entry)
{
    if (const std::optional<float> seconds = Css::Values::ToSeconds(text))
        return *seconds;
    throw FormatException(
        fmt::format(R"(The {} "{}" of the animation "{}" is not a time such as 0.5s or 500ms)", role, text, entry));
}

std::optional<UIAnimationStyle> ParseEntry(std::string_view entry)
{
    UIAnimationStyle animation;
    std::size_t endOfHead = std::min(entry.find(' '), entry.size());
    std::size_t endOfName = endOfHead;
    if (const std::size_t close = entry.find(')'); close != std::string_view::npos)
    {
        endOfName = entry.find('(');
        if (endOfName > close)
            throw FormatException(fmt::format("The animation \"{}\" has a \")\" with no \"(\" before it", entry));
        animation.Parameters = Pieces(entry.substr(endOfName + 1, close - endOfName - 1), ", ");
        endOfHead = close + 1;
    }
    animation.Name = Trim(entry.substr(0, endOfName));
    if (animation.Name.empty())
        return std::nullopt;

    const std::vector<std::string> settings = Pieces(Trim(entry.substr(endOfHead)), " ");
    if (settings.size() > DurationSetting)
        animation.Duration = RequireTime(settings[DurationSetting], "duration", entry);
    if (settings.size() > EasingSetting)
        animation.Easing = EasingNamed(settings[EasingSetting]);
    if (settings.size() > DelaySetting)
        animation.Delay = RequireTime(settings[DelaySetting], "delay", entry);
    if (settings.size() > IterationsSetting)
        animation.Iterations = Css::Values::ToInteger(settings[IterationsSetting]).value_or(Tween::Forever);
    return animation;
}

void FoldInto(UIStyle& folded, UIStyle style)
{
    if (style.Modifier.empty())
        folded.Append(style);
    else if (UIStyle* pseudoStyle = folded.PseudoStyles.Find(style.Modifier))
        pseudoStyle->Append(style);
    else
    {
        const std::string key = style.Modifier;
        folded.PseudoStyles.Set(key, std::move(style));
    }
}

} // namespace

Css::Vocabulary StyleParser::Vocabulary()
{
    return {.PseudoClasses = {"click", "show", "hide"}, .IdentifierPseudoClasses = {"topic"}};
}

std::vector<UIStyle> StyleParser::ParseRules(std::span<const Css::StyleRule> rules)
{
    std::vector<UIStyle> folded;
    std::unordered_map<std::string, std::size_t> places;
    for (const Css::StyleRule& rule : rules)
    {
        UIStyle style = ParseRule(rule);
        const auto [place, isNew] = places.try_emplace(style.Selector, folded.size());
        if (isNew)
            folded.push_back({.Selector = style.Selector});
        FoldInto(folded[place->second], std::move(style));
    }
    return folded;
}

UIStyle StyleParser::ParseRule(const Css::StyleRule& rule)
{
    const Css::Selector& selector = rule.Selector;
    UIStyle style;
    style.Selector = selector.IsComplex() ? selector.Compounds[0] : selector.Text;
    if (selector.IsComplex())
        style.Modifier = selector.Compounds[1];

    style.Color = ParseColor(rule.ValueOf("color"));
    style.BackgroundColor = ParseColor(rule.ValueOf("background-color"));
    style.Animations = ParseAnimations(rule.ValueOf("animation"));
    style.FontSize = ParseNumber(rule.ValueOf("font-size"));
    style.FontWeight = ParseWeight(rule.ValueOf("font-weight"));
    style.TriggerDelay = TriggerDelayProperty::Of(rule);
    return style;
}

std::vector<UIAnimationStyle> StyleParser::ParseAnimations(std::string_view text)
{
    std::vector<UIAnimationStyle> animations;
    for (const std::string_view entry : Split(text, '|'))
    {
        if (std::optional<UIAnimationStyle> animation = ParseEntry(Trim(entry)))
            animations.push_back(std::move(*animation));
    }
    return animations;
}

std::optional<Color32> StyleParser::ParseColor(std::string_view text)
{
    return Css::Values::ToColor(text);
}

std::optional<float> StyleParser::ParseNumber(std::string_view text)
{
    return Css::Values::ToNumber(text);
}

std::optional<int> StyleParser::ParseWeight(std::string_view text)
{
    return Css::Values::ToWeight(text);
}

std::optional<float> StyleParser::ParseTime(std::string_view text)
{
    return Css::Values::ToSeconds(text);
}

} // namespace Quor
