#include "foundation/scene/color_utils.hpp"

#include "engine/core/exceptions.hpp"
#include "foundation/scene/float_utils.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Quor::Utils::ColorUtils
{

Color FromColorWithAlpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

Color FromHex(std::string_view text)
{
    return Color32::From(Color::Parse(text).value_or(Color::Clear()));
}

std::string ToHex(Color color)
{
    const Color32 bytes = Color32::From(color);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

bool AreEqual(Color color1, Color color2, bool ignoreAlpha)
{
    using FloatUtils::NearlyEquals;
    return NearlyEquals(color1.r, color2.r) && NearlyEquals(color1.g, color2.g) && NearlyEquals(color1.b, color2.b) &&
           (ignoreAlpha || NearlyEquals(color1.a, color2.a));
}

std::vector<float> ToArray(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

Color FromArray(const std::vector<float>& values)
{
    if (values.size() < 4)
        throw ArgumentException("A colour needs four values");
    return {values[0], values[1], values[2], values[3]};
}

Color GetInactiveColor(Color color, int ratio, float darkening, float alpha)
{
    const float least = std::min({color.r, color.g, color.b});
    const auto weight = static_cast<float>(ratio);
    // The divisor is counted in whole numbers, so that a large ratio keeps its 1.
    const auto parts = static_cast<float>(std::int64_t{ratio} + 1);
    const auto dimmed = [&](float channel) { return (least * weight + channel) / parts / darkening; };
    return {dimmed(color.r), dimmed(color.g), dimmed(color.b), alpha};
}

void DecomposeHDRColor(Color linearColorHDR, Color32& baseLinearColor, float& exposure)
{
    constexpr float fullByte = 255;
    baseLinearColor = Color32::From(linearColorHDR);
    exposure = 0;

    const float greatest = std::max({linearColorHDR.r, linearColorHDR.g, linearColorHDR.b});
    if (greatest <= 0 || (greatest > 1 / fullByte && greatest <= 1))
        return;

    const float scale = MAX_BYTE_FOR_OVEREXPOSED_COLOR / greatest;
    const auto scaled = [&](float channel)
    {
        const float value = std::ceil(scale * channel);
        return static_cast<std::uint8_t>(value > 0 ? std::min<float>(value, MAX_BYTE_FOR_OVEREXPOSED_COLOR) : 0);
    };
    exposure = std::log2(fullByte / scale);
    baseLinearColor = {scaled(linearColorHDR.r), scaled(linearColorHDR.g), scaled(linearColorHDR.b), baseLinearColor.a};
}

} // namespace Quor::Utils::ColorUtils
