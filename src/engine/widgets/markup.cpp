/*
 * Splits a text with tags into its bare letters and spans of one style each. ApplyStyles goes over
 * the bytes once, and hands what follows a '<' to an OpenTags, which either takes it and changes
 * what is open or refuses it. A refused tag goes out letter by letter like other text. The style
 * of a letter follows from what is open when it is reached, so tags with no letters between them
 * leave no span.
 */
#include "engine/widgets/markup.hpp"

#include "engine/core/parse_number.hpp"

#include <cmath>

namespace Vessa
{
namespace
{

// From a base of 20, "150%" gives 30 and "40" gives 40. What cannot be read as a number counts as
// 0, and is refused along with negative and infinite sizes.
std::optional<float> ParseSize(std::string_view text, float baseSize)
{
    const bool isPercent = text.ends_with('%');
    const float number = ParseNumber<float>(text.substr(0, text.size() - (isPercent ? 1 : 0))).value_or(0);
    if (!std::isfinite(number) || number <= 0)
        return std::nullopt;
    return isPercent ? baseSize * number / 100 : number;
}

/// Each kind of tag nests by itself, so tags of different kinds may close in any order.
class OpenTags
{
public:
    explicit OpenTags(const LetterStyle& base) : base(base) {}

    LetterStyle Style() const
    {
        return {sizes.empty() ? base.Size : sizes.back(), base.Bold || bold > 0, base.Italic || italic > 0,
                colors.empty() ? base.Color : colors.back()};
    }

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag)
    {
        constexpr std::string_view SizeTag = "size=";
        constexpr std::string_view ColorTag = "color=";
        if (tag.starts_with(SizeTag))
            return Open(sizes, ParseSize(tag.substr(SizeTag.size()), base.Size));
        if (tag.starts_with(ColorTag))
            return Open(colors, Color::Parse(tag.substr(ColorTag.size())));

        if (tag == "b")
            ++bold;
        else if (tag == "i")
            ++italic;
        else if (tag == "/b" && bold > 0)
            --bold;
        else if (tag == "/i" && italic > 0)
            --italic;
        else if (tag == "/size" && !sizes.empty())
            sizes.pop_back();
        else if (tag == "/color" && !colors.empty())
            colors.pop_back();
        else
            return false;
        return true;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& open, const std::optional<T>& value)
    {
        if (value)
            open.push_back(*value);
        return value.has_value();
    }

    LetterStyle base;
    // Counts rather than flags, so in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0;
    int italic = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

} // namespace

StyledText ApplyStyles(std::string_view text, const LetterStyle& base, Markup markup)
{
    StyledText styled;
    OpenTags tags(base);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '<' && markup == Markup::Read)
        {
            // Looking for either bracket stops at a second '<', so in "a < <b>c" the first stays a
            // letter and the second is still read as a tag.
            const std::size_t close = text.find_first_of("<>", i + 1);
            if (close != std::string_view::npos && text[close] == '>' && tags.Apply(text.substr(i + 1, close - i - 1)))
            {
                i = close;
                continue;
            }
        }
        if (text[i] == '\r')
            continue;

        // Compares styles, not tags: "a<b></b>c" stays one span.
        if (styled.Spans.empty() || styled.Spans.back().Style != tags.Style())
            styled.Spans.push_back({.Begin = styled.Letters.size(), .Style = tags.Style()});
        styled.Letters += text[i];
        styled.Spans.back().End = styled.Letters.size();
    }
    return styled;
}

} // namespace Vessa
