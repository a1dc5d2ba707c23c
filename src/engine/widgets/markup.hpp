// Reads the tags of a rich text: <b>, <i>, <size=40>, <size=150%> and <color=#ffcb47>, each up to its closing tag.
// Whatever is not one of those stays in the text.
#pragma once

#include "engine/core/color.hpp"

#include <string>
#include <vector>

namespace Vessa
{

enum class Markup
{
    Shown,
    Read,
};

struct LetterStyle
{
    float Size = 0;
    bool Bold = false;
    bool Italic = false;
    /// Absent for the text's own colour.
    std::optional<Vessa::Color> Color;

    friend bool operator==(const LetterStyle&, const LetterStyle&) = default;
};

struct StyledText
{
    struct Span
    {
        std::size_t Begin = 0;
        std::size_t End = 0;
        LetterStyle Style;
    };

    /// Without the tags. The spans cover all its bytes, in order.
    std::string Letters;
    std::vector<Span> Spans;
};

StyledText ApplyStyles(std::string_view text, const LetterStyle& base, Markup markup);

} // namespace Vessa
