#include "foundation/scene/float_utils.hpp"

#include "engine/core/parse_number.hpp"
#include "engine/core/text.hpp"
#include "engine/types/type.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quor::Utils::FloatUtils
{
namespace
{

constexpr std::string_view CurrencySign = "\u00A4";

float Narrow(double value)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::abs(value) > std::numeric_limits<float>::max())
        return value > 0 ? infinity : -infinity;
    return static_cast<float>(value);
}

/// Takes the mark off either end of the text, with the white space beside it.
bool TakeMark(std::string_view& text, std::string_view mark)
{
    if (text.starts_with(mark))
        text = Trim(text.substr(mark.size()));
    else if (text.ends_with(mark))
        text = Trim(text.substr(0, text.size() - mark.size()));
    else
        return false;
    return true;
}

/// Takes off a sign or a pair of parentheses, and tells whether they make the number negative.
bool TakeSign(std::string_view& text)
{
    if (text.starts_with('(') && text.ends_with(')'))
    {
        text = Trim(text.substr(1, text.size() - 2));
        return true;
    }
    return !TakeMark(text, "+") && TakeMark(text, "-");
}

std::optional<float> Parse(std::string_view text)
{
    text = Trim(text);
    const bool hadCurrency = TakeMark(text, CurrencySign);
    const bool isNegative = TakeSign(text);
    if (!hadCurrency)
        TakeMark(text, CurrencySign);
    if (text.find_first_of("0123456789.") != 0)
        return std::nullopt;

    // Thousands are separated in the whole part only.
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    const std::string digits = ReplaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd));

    const std::optional<double> number = ParseNumber<double>(digits);
    if (!number || std::isinf(Narrow(*number)))
        return std::nullopt;
    return Narrow(isNegative ? -*number : *number);
}

} // namespace

bool NearlyEquals(float a, float b, float errorTolerance)
{
    return std::abs(a - b) < errorTolerance;
}

bool NearlyEquals(const std::vector<float>& a, const std::vector<float>& b, float errorTolerance)
{
    return std::ranges::equal(a, b, [&](float left, float right) { return NearlyEquals(left, right, errorTolerance); });
}

bool Equals(const std::vector<float>& a, const std::vector<float>& b)
{
    return NearlyEquals(a, b, DEFAULT_ERROR_TOLERANCE);
}

std::optional<float> ToFloat(const Value& value)
{
    if (const auto* number = value.GetIf<float>())
        return *number;
    if (const auto* number = value.GetIf<std::int64_t>())
        return static_cast<float>(*number);
    if (const auto* number = value.GetIf<double>())
        return Narrow(*number);
    if (const auto* text = value.GetIf<std::string>())
        return Parse(*text);
    return std::nullopt;
}

} // namespace Quor::Utils::FloatUtils
