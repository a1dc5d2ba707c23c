// Reads a declaration's value as one thing. Each function gives none unless the text is exactly one such thing.
#pragma once

#include "engine/core/color.hpp"

namespace Quor::Css::Values
{

/// "#" with 3, 4, 6 or 8 hexadecimal digits, or a name. Functions such as rgb() are not read.
std::optional<Vessa::Color32> ToColor(std::string_view text);

/// Without a unit.
std::optional<float> ToNumber(std::string_view text);
std::optional<int> ToInteger(std::string_view text);

/// 100, 200 and so on, up to 900. Words such as "bold" are not read.
std::optional<int> ToWeight(std::string_view text);

/// A number with the unit "s" or "ms".
std::optional<float> ToSeconds(std::string_view text);

} // namespace Quor::Css::Values
