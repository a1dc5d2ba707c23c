// The example sheet of the style guide, read as the game reads its sheets, so that the guide cannot drift from them.
#include "engine/core/text.hpp"
#include "engine/storage/files.hpp"
#include "ui/css/parser.hpp"
#include "ui/styles/style_parser.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre;
using testing::Field;
using testing::Key;

/// The text of every block of the guide that is marked as CSS.
std::string ExampleSheets(const std::string& guide)
{
    std::string sheets;
    bool inSheet = false;
    for (const std::string_view line : Vessa::Split(guide, '\n'))
    {
        // An opening fence starts a sheet if the line is exactly "```css", and a fence met inside
        // a sheet ends it. The closing fence of a block in another language is a bare "```", so it
        // leaves the flag false. Fence lines themselves are not copied.
        if (line.starts_with("```"))
            inSheet = !inSheet && line == "```css";
        else if (inSheet)
            sheets.append(line).append("\n");
    }
    return sheets;
}

TEST(StyleGuide, ItsExampleSheetGivesTheRulesThatItDescribes)
{
    // The guide is read from the docs folder beside the executable, so it has to be there when the
    // test runs.
    const std::string sheet = ExampleSheets(Vessa::Files::Read(Vessa::Files::ExecutableFolder() + "/docs/styles.md"));
    const std::vector<UIStyle> rules = StyleParser::ParseRules(Css::Parser(StyleParser::Vocabulary()).Parse(sheet));
    // An ASSERT, because the lines below index the four rules by position.
    ASSERT_THAT(rules, ElementsAre(Field(&UIStyle::Selector, "button"), Field(&UIStyle::Selector, "button[tag=Danger]"),
                                   Field(&UIStyle::Selector, "#PlayButton"), Field(&UIStyle::Selector, "#Saved")));

    const UIStyle& button = rules[0];
    ASSERT_TRUE(button.Color);
    // Compared as 8-bit channels, so that rounding in the float colour does not matter.
    EXPECT_EQ(Color32::From(*button.Color), (Color32{0x2b, 0x2d, 0x42, 255}));
    EXPECT_EQ(button.FontSize, 34);
    EXPECT_EQ(button.FontWeight, 700);
    ASSERT_THAT(button.PseudoStyles, ElementsAre(Key(":click")));
    const UIStyle& click = button.PseudoStyles.At(":click");
    // After the name and its arguments come the duration, the delay, the number of runs and the
    // easing.
    EXPECT_THAT(click.Animations, ElementsAre(UIAnimationStyle{"pulsate", {"0.1"}, 0.2f, 0, 1, Ease::Linear}));
    EXPECT_EQ(click.TriggerDelay, 0.1f);

    ASSERT_TRUE(rules[1].BackgroundColor);
    EXPECT_EQ(Color32::From(*rules[1].BackgroundColor), (Color32{255, 99, 71, 255}));

    ASSERT_THAT(rules[2].PseudoStyles, ElementsAre(Key(":show")));
    EXPECT_THAT(rules[2].PseudoStyles.At(":show").Animations,
                ElementsAre(UIAnimationStyle{"slide-in", {"left", "1"}, 0.4f, 0.1f, Tween::Forever, Ease::OutSine}));

    // The topic's argument is part of the key, so another topic would be another pseudo style.
    ASSERT_THAT(rules[3].PseudoStyles, ElementsAre(Key(":topic(game-save)")));
    EXPECT_THAT(rules[3].PseudoStyles.At(":topic(game-save)").Animations,
                ElementsAre(UIAnimationStyle{"pulsate", {}, 0.3f, 0, 1, Ease::Linear}));
}

} // namespace
} // namespace Quor
