#include "engine/core/color.hpp"

#include "engine/core/text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Vessa
{
namespace
{

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},       {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"},      {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},          {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"},
};

std::optional<Color> ParseDigits(std::string_view digits)
{
    const std::size_t width = digits.size() >= 6 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
        return std::nullopt;

    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i)
    {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        channels[i] = static_cast<float>(width == 1 ? value * 17 : value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::uint8_t ToByte(float channel)
{
    return channel > 0 ? static_cast<std::uint8_t>(std::lrint(channel < 1 ? channel * 255 : 255)) : 0;
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        return ParseDigits(text.substr(1));
    for (const auto& [name, digits] : NamedColors)
    {
        if (EqualsIgnoreCase(name, text))
            return Parse(digits);
    }
    return std::nullopt;
}

Color32 Color32::From(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace Vessa
