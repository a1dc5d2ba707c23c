/*
 * Checks the two steps from marked up text to placed letters. The first part spells out the styled
 * spans that the markup yields. The second sets text in a box with the default font and reads the
 * runs, each with its letters, style and origin. Expected positions come from the font's own
 * measurements, so they do not depend on which font is loaded.
 */
#include "engine/graphics/font.hpp"
#include "engine/widgets/text_layout.hpp"
#include "tests/support/test_world.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

/// Each span as its letters in brackets, after whatever sets it apart from plain text of size 10.
std::string Spelled(const StyledText& text)
{
    std::string spelled;
    // Each span covers the letters from begin up to but not including end.
    for (const auto& [begin, end, style] : text.Spans)
    {
        spelled += fmt::format(
            "{}{}{}{}[{}]", style.Bold ? "b" : "", style.Italic ? "i" : "", style.Color == Color::Red() ? "red" : "",
            style.Size == 10 ? "" : fmt::to_string(style.Size), text.Letters.substr(begin, end - begin));
    }
    return spelled;
}

TEST(Markup, StylesSpansAndLeavesWhatIsNoTag)
{
    // Tags may overlap, and closing one leaves the others open. A percentage refers to the
    // starting size, so 150% inside size 20 gives 15, not 30. Neighbours of equal style join into
    // one span, and an unclosed tag lasts to the end. Unknown tags and bad values stay as letters.
    const std::pair<std::string, std::string> cases[] = {
        {"a<b>b<i>c</b>d</i>e", "[a]b[b]bi[c]i[d][e]"},
        {"<size=20>a<size=150%>b</size>c</size>d", "20[a]15[b]20[c][d]"},
        {"<color=#f00>a</color><color=red>b", "red[ab]"},
        {"1 < 2 <b>ok", "[1 < 2 ]b[ok]"},
        {"</b><u><size=><size=-1><size=nan><color=nope><", "[</b><u><size=><size=-1><size=nan><color=nope><]"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Spelled(ApplyStyles(text, {.Size = 10}, Markup::Read)), expected);
    EXPECT_EQ(Spelled(ApplyStyles("<b>a", {.Size = 10}, Markup::Shown)), "[<b>a]");
}

struct TextLayoutTest : testing::Test
{
    // Stands before the font, which is taken from this world.
    Testing::TestWorld world{{.ShippedContent = true}};
    const Font& font = *Font::Default(world);
    Typography style{.FontSize = 20};

    // Uses the style as it is at the call, so tests change it beforehand.
    TextLayout Set(std::string_view text, Rect box) { return TextLayout::Of(world, text, Markup::Read, style, box); }
};

TEST_F(TextLayoutTest, BreaksBetweenWordsAndOnlyThenBetweenWholeLetters)
{
    const struct
    {
        // The box is made exactly as wide as AsWideAs. Spaces at a break vanish, a change of style
        // inside a word is no place to break, and a line takes one letter even when that is too
        // wide.
        std::string Text, AsWideAs, Lines;
    } cases[] = {
        {"one two  six ten", "one two", "one two|six ten"},
        {"one\ntwo six", "one two six", "one|two six"},
        {"ab <i>cd</i>ef", "ab cd", "ab|cdef"},
        {"ééééé", "éé", "éé|éé|é"},
        {"WW", "i", "W|W"},
    };
    for (const auto& each : cases)
    {
        const TextLayout layout = Set(each.Text, {.width = font.Measure(each.AsWideAs, 20)});
        std::string lines;
        // A line may hold several runs, so a new line is recognised by an origin lower than the
        // one before.
        for (std::size_t i = 0; i < layout.Runs.size(); ++i)
            lines +=
                (i > 0 && layout.Runs[i].Origin.y < layout.Runs[i - 1].Origin.y ? "|" : "") + layout.Runs[i].Letters;
        EXPECT_EQ(lines, each.Lines);
    }
}

TEST_F(TextLayoutTest, AlignsEachLineAndMakesItAsHighAsItsLargestLetters)
{
    style.Alignment = Alignment::TopRight;
    const TextLayout layout = Set("a<size=40>b</size>\n\nlonger", {0, 0, 300, 200});
    // The blank line yields no run but still counts in the height below, at the base size.
    ASSERT_EQ(layout.Runs.size(), 3u);
    // The small "a" shares the baseline set by the 40 high "b" beside it.
    EXPECT_FLOAT_EQ(layout.Runs[0].Origin.y, 200 - font.Ascent(40));
    EXPECT_FLOAT_EQ(layout.Runs[1].Origin.x, 300 - font.Measure("b", 40));
    EXPECT_FLOAT_EQ(layout.Runs[2].Origin.x, 300 - font.Measure("longer", 20));
    EXPECT_FLOAT_EQ(layout.Extent.height, font.LineHeight(40) + 2 * font.LineHeight(20));
}

TEST_F(TextLayoutTest, ShrinksAsLittleAsItMustAndNeverBelowHalf)
{
    style.Wrap = false;
    style.ShrinkToFit = true;
    const float width = font.Measure("Settings", 20);
    EXPECT_FLOAT_EQ(Set("Settings", {.width = width}).Runs[0].Style.Size, 20);
    // 82% of 20 is 16.4, and the size goes down to the whole number 16. The next case stops at 10,
    // half of 20.
    EXPECT_FLOAT_EQ(Set("Settings", {.width = width * 0.82f}).Runs[0].Style.Size, 16);
    EXPECT_FLOAT_EQ(Set("Settings", {.width = 1}).Runs[0].Style.Size, 10);
}

} // namespace
} // namespace Vessa
