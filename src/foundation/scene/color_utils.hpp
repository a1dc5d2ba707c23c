// Colours as text and as numbers, and colours derived from others.
#pragma once

#include "engine/core/color.hpp"
#include "foundation/quor.hpp"

#include <string>
#include <vector>

namespace Quor::Utils::ColorUtils
{

inline constexpr std::uint8_t MAX_BYTE_FOR_OVEREXPOSED_COLOR = 191;

Color FromColorWithAlpha(Color color, float alpha);

/// Whatever Color::Parse reads; clear black for any other text.
Color FromHex(std::string_view text);

/// "#RRGGBBAA".
std::string ToHex(Color color);

/// Whether each channel differs by less than the default tolerance.
bool AreEqual(Color color1, Color color2, bool ignoreAlpha = true);

/// Red, green, blue and alpha. Fewer than four values throw ArgumentException.
std::vector<float> ToArray(Color color);
Color FromArray(const std::vector<float>& values);

/// A higher ratio makes it greyer, and a darkening above 1 darker.
Color GetInactiveColor(Color color, int ratio, float darkening, float alpha = 1);

/// Splits a colour whose channels may be beyond 1 into an ordinary one and the power of two that brightens it.
void DecomposeHDRColor(Color linearColorHDR, Color32& baseLinearColor, float& exposure);

} // namespace Quor::Utils::ColorUtils
