// Writes numbers and values by patterns that are given at run time. The result is the same in every locale: "." comes
// before the decimals and "," between thousands.
#pragma once

#include "foundation/quor.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quor::TextFormat
{

/// An empty pattern gives the shortest exact text. Otherwise it is one of:
///
///   - a letter with an optional count of digits: D (padded), F (decimals), N (decimals and thousands), P (percent),
///     E (exponent), G (significant digits) or X (hexadecimal). Any other letter throws FormatException.
///   - a picture such as "#,0.0# kg": "0" is a digit, "#" a digit where needed, "," groups the thousands,
///     "%" multiplies by 100, and other or quoted text stands as it is. ";" adds pictures for negative numbers and
///     for zero.
///
/// Halves are rounded away from zero.
std::string Number(int value, std::string_view pattern = {});
std::string Number(std::int64_t value, std::string_view pattern = {});
std::string Number(float value, std::string_view pattern = {});
std::string Number(double value, std::string_view pattern = {});

/// Replaces each "{index}", "{index,width}" or "{index:number pattern}" by that argument; a negative width aligns left.
/// "{{" and "}}" are braces. Throws FormatException.
std::string Composite(std::string_view pattern, const std::vector<Value>& arguments);

} // namespace Quor::TextFormat
