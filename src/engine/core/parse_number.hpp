// Reads a number from a text, the same in every locale.
#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

namespace Vessa
{

/// Nothing unless all of the text is one decimal number that fits; white space and "+" do not belong to a number. A
/// floating-point one may be "inf" or "nan".
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    const char* const first = std::to_address(text.begin());
    const char* const last = first + text.size();
    Number number{};
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

} // namespace Vessa
