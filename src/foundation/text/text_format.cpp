/*
 * Writes numbers by a pattern and fills the items in braces of a composite text. Number leads to
 * WriteNumber, which sends a letter with an optional count to WriteByLetter and other patterns to
 * WritePictures; several letters are in turn rewritten as pictures. There a Decimal holds the
 * digits, and a Picture holds the parsed section that lays them out. Composite hands what stands
 * in each pair of braces to WriteItem, which formats numbers through Number and pads the result.
 */
#include "foundation/text/text_format.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/parse_number.hpp"
#include "engine/core/text.hpp"
#include "engine/types/type.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quor::TextFormat
{
namespace
{

/// Bounds what a pattern can make us allocate.
constexpr int MaxWidth = 1000;

/// A number as the decimal digits that a reader sees, so that 1.15 rounds to 1.2 although its float is a little less.
class Decimal
{
public:
    /// From a text such as "-12.5" or "1e+20".
    explicit Decimal(std::string_view text) : isNegative(text.starts_with('-'))
    {
        // The digits lose their point and its place is kept apart: "-12.5" becomes 125 with point
        // 2, and "1e+20" becomes 1 with point 21.
        text.remove_prefix(isNegative ? 1 : 0);
        const std::size_t exponentAt = text.find('e');
        digits = text.substr(0, exponentAt);
        point = static_cast<int>(std::min(digits.find('.'), digits.size()));
        std::erase(digits, '.');
        if (exponentAt != std::string_view::npos)
            point += std::stoi(std::string(text.substr(exponentAt + 1)));
    }

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
    // Zero has no sign, so -0.04 rounded to one decimal is written as "0.0".
    bool IsNegative() const { return isNegative && !IsZero(); }
    void MovePoint(int places) { point += places; }

    void Round(int decimals)
    {
        // The number of digits that stay. For 9.96 and one decimal it is 2: the 6 sets the carry,
        // 99 turns into 00, and the 1 put in front moves the point, giving 10.0. The sign is held
        // apart, so halves round away from zero.
        const int kept = point + decimals;
        if (kept >= std::ssize(digits))
            return;
        bool carry = DigitAt(kept) >= '5';
        digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit)
        {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (carry)
        {
            digits.insert(0, 1, '1');
            ++point;
        }
    }

    /// Without leading zeros, so empty below 1.
    std::string Whole() const
    {
        // The point may lie past the digits or before them. Digits then fills up with zeros or
        // gives nothing, so 1 with point 21 becomes a 1 and twenty zeros.
        const std::string whole = Digits(0, point);
        return whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    }

    // With digits 15 and point -1, three decimals read the places -1 to 1 and give "015".
    std::string Fraction(int decimals) const { return Digits(point, point + decimals); }

private:
    char DigitAt(int index) const
    {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    std::string Digits(int from, int to) const
    {
        std::string text;
        for (int index = from; index < to; ++index)
            text += DigitAt(index);
        return text;
    }

    bool isNegative;
    std::string digits;
    /// How many of the digits come before the point; it may lie outside them.
    int point = 0;
};

/// One section of a pattern such as "#,0.0# kg".
class Picture
{
public:
    // Reads the section once. Literal text gathers in trailing until the next digit place takes it
    // as its TextBefore; what is left at the end follows the number.
    explicit Picture(std::string_view pattern)
    {
        for (std::size_t at = 0; at < pattern.size(); ++at)
        {
            const char symbol = pattern[at];
            if (symbol == '\'' || symbol == '"')
            {
                const std::size_t end = std::min(pattern.find(symbol, at + 1), pattern.size());
                trailing += pattern.substr(at + 1, end - at - 1);
                at = end;
            }
            else if (symbol == '\\')
                trailing += pattern.substr(++at, 1);
            else
                Read(symbol);
        }
        // Commas after the last whole digit divide by a thousand each.
        shift -= 3 * commas;
    }

    std::string Write(Decimal number, bool withSign) const
    {
        const auto decimals = static_cast<int>(fraction.size());
        // The shift must come before the rounding: 0.125 under "0%" becomes 12.5 and then "13%".
        number.MovePoint(shift);
        number.Round(decimals);
        return (withSign && number.IsNegative() ? "-" : "") + WriteWhole(number.Whole()) +
               WriteFraction(number.Fraction(decimals)) + trailing;
    }

private:
    struct Place
    {
        std::string TextBefore;
        bool IsRequired = false;
    };

    void Read(char symbol)
    {
        if (symbol == '0' || symbol == '#')
        {
            (hasPoint ? fraction : whole).push_back({std::exchange(trailing, {}), symbol == '0'});
            // Commas followed by another whole digit ask for grouping, and are cleared so that
            // they do not also divide. Under "0," the comma stays counted, and 1,234,567 becomes
            // 1235.
            if (!hasPoint && std::exchange(commas, 0) > 0)
                groups = true;
        }
        else if (symbol == '.')
        {
            // Gives a pattern such as ".00" a place for the whole digits, so 12.3 is written
            // "12.30" while 0.5 becomes ".50".
            if (whole.empty())
                whole.push_back({std::exchange(trailing, {})});
            hasPoint = true;
        }
        else if (symbol == ',')
            commas += !hasPoint && !whole.empty() ? 1 : 0;
        else
        {
            trailing += symbol;
            shift += symbol == '%' ? 2 : 0;
        }
    }

    std::string WriteWhole(std::string digits) const
    {
        if (whole.empty())
            return {};
        // Counts from the leftmost "0" to the point, so a "#" to its right is required too: 5
        // under "0#" gives "05".
        const auto required = static_cast<std::size_t>(whole.end() - std::ranges::find_if(whole, &Place::IsRequired));
        digits.insert(0, required - std::min(required, digits.size()), '0');

        // Places are counted from the point. The first one also takes the digits that have no place of their own.
        std::string text = whole.front().TextBefore;
        for (std::size_t place = std::max(whole.size(), digits.size()); place > 0; --place)
        {
            if (place < whole.size())
                text += whole[whole.size() - place].TextBefore;
            // An optional place without a digit keeps its text but writes neither digit nor comma.
            if (place > digits.size())
                continue;
            text += digits[digits.size() - place];
            // Under "#,0", 1234567 gets its commas after the places 7 and 4.
            if (groups && place > 1 && place % 3 == 1)
                text += ',';
        }
        return text;
    }

    std::string WriteFraction(std::string digits) const
    {
        // Only zeros in optional places go, from the right: 1.5 under "0.0#" loses its second
        // decimal, and 2 under "0.#" loses the point as well.
        while (digits.ends_with('0') && !fraction[digits.size() - 1].IsRequired)
            digits.pop_back();
        std::string text = digits.empty() ? "" : ".";
        for (std::size_t place = 0; place < fraction.size(); ++place)
            text += fraction[place].TextBefore + digits.substr(std::min(place, digits.size()), 1);
        return text;
    }

    std::vector<Place> whole;
    std::vector<Place> fraction;
    std::string trailing;
    bool hasPoint = false;
    bool groups = false;
    int commas = 0;
    int shift = 0;
};

std::string WritePictures(const Decimal& number, std::string_view pattern)
{
    const std::vector<std::string_view> sections = Split(pattern, ';');
    // Sections serve positive, negative and zero numbers in that order; a missing or empty one
    // falls back to the first. Only the first writes a minus sign, so -5 under "0;(0)" gives
    // "(5)".
    const std::size_t wanted = number.IsNegative() ? 1 : number.IsZero() ? 2 : 0;
    const std::size_t chosen = wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
    return Picture(sections[chosen]).Write(number, chosen == 0);
}

template <class T>
std::string WriteByLetter(T value, char letter, std::optional<int> count)
{
    const Decimal number(fmt::to_string(value));
    const auto zeros = [&](int fallback)
    { return std::string(static_cast<std::size_t>(count.value_or(fallback)), '0'); };
    const bool isUpper = letter <= 'Z';
    const auto cased = [&](const std::string& text) { return isUpper ? ToUpper(text) : text; };

    switch (isUpper ? letter : letter - 'a' + 'A')
    {
    case 'F':
        return WritePictures(number, "0." + zeros(2));
    case 'N':
        return WritePictures(number, "#,0." + zeros(2));
    case 'P':
        return WritePictures(number, "#,0." + zeros(2) + " %");
    case 'E':
        return cased(fmt::format("{:.{}e}", static_cast<double>(value), count.value_or(6)));
    case 'G':
        // A missing count compares as less than 0, so "G" and "G0" both take the shortest text.
        return cased(count > 0 ? fmt::format("{:.{}g}", static_cast<double>(value), *count) : fmt::to_string(value));
    case 'D':
        if constexpr (std::is_integral_v<T>)
            return WritePictures(number, count > 0 ? zeros(1) : "0");
        break;
    case 'X':
        // The unsigned cast shows a negative number as its two's complement: the int -1 under "X"
        // gives "FFFFFFFF".
        if constexpr (std::is_integral_v<T>)
            return cased(fmt::format("{:0>{}x}", static_cast<std::make_unsigned_t<T>>(value), count.value_or(0)));
        break;
    default:
        break;
    }
    // Reached for unknown letters, and for "D" or "X" with a float or double.
    throw FormatException(fmt::format("'{}' is not a format for the number {}", letter, value));
}

template <class T>
std::string WriteNumber(T value, std::string_view pattern)
{
    // Decimal cannot read the texts of infinity and NaN, so these must not get that far.
    if (pattern.empty() || !std::isfinite(static_cast<double>(value)))
        return Value(value).ToString();

    const char first = pattern.front();
    const std::string_view rest = pattern.substr(1);
    const bool isLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    // Only a letter with at most two digits after it counts as a letter format; "F2" does, whereas
    // "0.#K" is a picture.
    if (isLetter && rest.size() <= 2 && rest.find_first_not_of("0123456789") == std::string_view::npos)
        return WriteByLetter(value, first, ParseNumber<int>(rest));
    return WritePictures(Decimal(fmt::to_string(value)), pattern);
}

template <class... Numbers>
std::string WriteValue(const Value& value, std::string_view numberPattern)
{
    std::string text;
    // The fold stops at the first type that matches; the comma operator makes the assignment count
    // as true.
    const bool isNumber = ((value.Is<Numbers>() && (text = Number(value.As<Numbers>(), numberPattern), true)) || ...);
    return isNumber ? text : value.ToString();
}

/// Writes what stands between a pair of braces.
std::string WriteItem(std::string_view item, const std::vector<Value>& arguments)
{
    // Splitting at the colon first keeps the commas of a number pattern out of the width:
    // "{0,8:#,0}" has the width 8 and the pattern "#,0".
    const std::size_t colon = std::min(item.find(':'), item.size());
    const std::vector<std::string_view> head = Split(item.substr(0, colon), ',');
    const std::optional<int> index = ParseNumber<int>(Trim(head.front()));
    const std::optional<int> width = head.size() == 1 ? 0 : ParseNumber<int>(Trim(head[1]));
    if (head.size() > 2 || !index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth ||
        *width > MaxWidth)
    {
        throw FormatException(fmt::format("{{{}}} does not stand for one of {} arguments", item, arguments.size()));
    }

    const std::string text = WriteValue<int, std::int64_t, float, double>(
        arguments[static_cast<std::size_t>(*index)], item.substr(std::min(colon + 1, item.size())));
    // For 42, "{0,5}" puts three spaces in front and "{0,-5}" puts them behind.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string Number(int value, std::string_view pattern)
{
    return WriteNumber(value, pattern);
}

std::string Number(std::int64_t value, std::string_view pattern)
{
    return WriteNumber(value, pattern);
}

std::string Number(float value, std::string_view pattern)
{
    return WriteNumber(value, pattern);
}

std::string Number(double value, std::string_view pattern)
{
    return WriteNumber(value, pattern);
}

std::string Composite(std::string_view pattern, const std::vector<Value>& arguments)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at)
    {
        // A doubled brace stands for one, and the extra step skips its twin.
        const char symbol = pattern[at];
        if (symbol != '{' && symbol != '}')
            text += symbol;
        else if (pattern.substr(at + 1).starts_with(symbol))
            text += pattern[at++];
        else
        {
            const std::size_t end = pattern.find('}', at);
            // A closing brace on its own finds itself, so end equals at.
            if (end == at || end == std::string_view::npos)
                throw FormatException(fmt::format("A brace has no partner in \"{}\"", pattern));
            text += WriteItem(pattern.substr(at + 1, end - at - 1), arguments);
            at = end;
        }
    }
    return text;
}

} // namespace Quor::TextFormat
