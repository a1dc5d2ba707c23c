/*
 * Reads a value by cutting it into tokens again and accepting it only if a single token, apart
 * from white space and comments, makes up the text. OnlyToken checks this and otherwise gives an
 * End token, which matches no kind that the readers accept. Numbers then pass through Narrowed,
 * which refuses what the target type cannot hold.
 */
#include "ui/css/values.hpp"

#include "engine/core/text.hpp"
#include "ui/css/named_colors.hpp"
#include "ui/css/tokenizer.hpp"

#include <limits>

namespace Quor::Css::Values
{
namespace
{

constexpr int WeightStep = 100;
constexpr int MaxWeight = 900;
constexpr double MillisecondsPerSecond = 1000;

Token NextBesidesWhitespace(Tokenizer& tokenizer)
{
    Token token = tokenizer.Next();
    // A loop, since a comment within white space splits it into two tokens.
    while (token.Kind == TokenKind::Whitespace)
        token = tokenizer.Next();
    return token;
}

/// End, unless there is exactly one.
Token OnlyToken(std::string_view text)
{
    Tokenizer tokenizer(text);
    Token first = NextBesidesWhitespace(tokenizer);
    return NextBesidesWhitespace(tokenizer).Kind == TokenKind::End ? first : Token{};
}

template <class Number>
std::optional<Number> Narrowed(double number)
{
    // NaN fails both comparisons and gives none. It has to be lowest, since min is the smallest
    // positive normal value for a float.
    if (number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max())
        return static_cast<Number>(number);
    return std::nullopt;
}

} // namespace

std::optional<Vessa::Color32> ToColor(std::string_view text)
{
    const Token token = OnlyToken(text);
    std::optional<Vessa::Color> color;
    if (token.Kind == TokenKind::Hash)
        color = Vessa::Color::Parse("#" + token.Text);
    else if (token.Kind == TokenKind::Identifier)
        color = NamedColor(token.Text);
    return color ? std::optional(Vessa::Color32::From(*color)) : std::nullopt;
}

std::optional<float> ToNumber(std::string_view text)
{
    const Token token = OnlyToken(text);
    return token.Kind == TokenKind::Number ? Narrowed<float>(token.Number) : std::nullopt;
}

std::optional<int> ToInteger(std::string_view text)
{
    const Token token = OnlyToken(text);
    // IsInteger goes by the spelling, so "4.0" and "4e0" are refused although their value is
    // whole.
    return token.Kind == TokenKind::Number && token.IsInteger ? Narrowed<int>(token.Number) : std::nullopt;
}

std::optional<int> ToWeight(std::string_view text)
{
    // Zero can stand for "no integer" because the test below refuses it anyway.
    const int weight = ToInteger(text).value_or(0);
    return weight > 0 && weight <= MaxWeight && weight % WeightStep == 0 ? std::optional(weight) : std::nullopt;
}

std::optional<float> ToSeconds(std::string_view text)
{
    const Token token = OnlyToken(text);
    // A bare "0" has no unit, so it is refused too.
    if (token.Kind != TokenKind::Dimension)
        return std::nullopt;
    if (Vessa::EqualsIgnoreCase(token.Text, "ms"))
        return Narrowed<float>(token.Number / MillisecondsPerSecond);
    return Vessa::EqualsIgnoreCase(token.Text, "s") ? Narrowed<float>(token.Number) : std::nullopt;
}

} // namespace Quor::Css::Values
