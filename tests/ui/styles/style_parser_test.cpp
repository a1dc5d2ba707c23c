/*
 * Checks the parser of styles from the bottom up: single values, then lists of animations, then
 * whole sheets. The functions for single values give an empty result for text that they do not
 * accept, whereas a malformed animation throws. Whole sheets go through the CSS parser with the
 * style vocabulary first, and ParseRules then folds the rules of one selector into one style.
 */
#include "ui/css/parser.hpp"
#include "ui/styles/style_parser.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre;
using testing::Field;

std::vector<UIStyle> Rules(std::string_view sheet)
{
    return StyleParser::ParseRules(Css::Parser(StyleParser::Vocabulary()).Parse(sheet));
}

TEST(StyleParser, ReadsOnlySingleValuesOfTheRightKind)
{
    EXPECT_EQ(StyleParser::ParseColor(" Red "), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(StyleParser::ParseColor("CornflowerBlue"), (Color32{100, 149, 237, 255}));
    EXPECT_EQ(StyleParser::ParseColor("transparent"), (Color32{0, 0, 0, 0}));
    // Alpha comes last: 0x10, 0x20, 0x30, 0x40 are 16, 32, 48, 64.
    EXPECT_EQ(StyleParser::ParseColor("#10203040"), (Color32{16, 32, 48, 64}));
    for (const char* text : {"", "rgb(255, 0, 0)", "red blue", "#12345", "\\#fff", "reddish"})
        EXPECT_FALSE(StyleParser::ParseColor(text)) << text;

    EXPECT_EQ(StyleParser::ParseNumber("20.5"), 20.5f);
    // 1e39 is too large for a float, and 1e999 even for a double.
    for (const char* text : {"", "24px", "1 2", "1e39", "1e999"})
        EXPECT_FALSE(StyleParser::ParseNumber(text)) << text;

    EXPECT_EQ(StyleParser::ParseWeight("700"), 700);
    // Weights are whole hundreds; 0 and 1000 are out of range. The last number ends in two zeros
    // but does not fit into 64 bits, so it must not wrap round to something valid.
    for (const char* text : {"bold", "450", "700.0", "0", "-100", "1000", "99999999999999999900"})
        EXPECT_FALSE(StyleParser::ParseWeight(text)) << text;

    // Units are read without regard to case, and milliseconds become seconds: 300 / 1000 = 0.3.
    EXPECT_EQ(StyleParser::ParseTime("300MS"), 0.3f);
    EXPECT_EQ(StyleParser::ParseTime(".5s"), 0.5f);
    for (const char* text : {"0.3", "1s, 2s", "1 s", "1px"})
        EXPECT_FALSE(StyleParser::ParseTime(text)) << text;
}

TEST(StyleParser, ReadsListsOfAnimations)
{
    // Entries that are empty or have no name, such as "(1) 2s", are skipped, and so are empty
    // arguments. The first time is the duration and the second the delay; the word after the count
    // is ignored. In the last entry "bouncy" is no known easing, so it keeps its name and duration
    // and the rest stays at the defaults.
    EXPECT_THAT(StyleParser::ParseAnimations("pulsate | | (1) 2s |slide-in (left,, 2)400ms IN-SINE 0.2s 2 more"
                                             "| a 1s bouncy 0s infinite"),
                ElementsAre(UIAnimationStyle{.Name = "pulsate"},
                            UIAnimationStyle{"slide-in", {"left", "2"}, 0.4f, 0.2f, 2, Ease::InSine},
                            UIAnimationStyle{.Name = "a", .Duration = 1}));

    // A duration without a unit, a word in place of the delay and parentheses that do not pair up
    // are errors, and the message quotes the text.
    for (const char* text : {"pulsate 0.5", "pulsate 1s linear soon", "pulsate) 1s", "a)(b"})
    {
        EXPECT_THAT([&] { StyleParser::ParseAnimations(text); },
                    testing::ThrowsMessage<FormatException>(testing::HasSubstr(text)));
    }
}

TEST(StyleParser, FoldsTheRulesOfOneSelectorInTheirOrder)
{
    const std::vector<UIStyle> rules = Rules(R"(
        button :show { color: red; trigger-delay: 300ms; animation: a 1s linear 0.25s }
        #Title b :show { font-weight: 700 }
        button { font-size: 20; background-color: blue; animation: b }
        button > :topic(game-save) { color: lime }
        button + :show { trigger-delay: 1s; color: nonsense; animation: c
                                                                        0.5s }
        button { font-size: 30; animation: d }
        Button, text {}
    )");
    // A selector takes its place where it first appears, even if that is in a pseudo rule.
    // "Button, text" stays one entry, apart from "button".
    ASSERT_THAT(rules, ElementsAre(Field(&UIStyle::Selector, "button"), Field(&UIStyle::Selector, "#Title"),
                                   Field(&UIStyle::Selector, "Button, text")));

    const UIStyle& button = rules[0];
    EXPECT_EQ(button.Modifier, "");
    EXPECT_EQ(button.FontSize, 30);
    EXPECT_EQ(button.BackgroundColor, Color::Blue());
    EXPECT_FALSE(button.Color);
    EXPECT_THAT(button.Animations,
                ElementsAre(Field(&UIAnimationStyle::Name, "b"), Field(&UIAnimationStyle::Name, "d")));
    ASSERT_THAT(button.PseudoStyles, ElementsAre(testing::Key(":show"), testing::Key(":topic(game-save)")));

    const UIStyle& show = *button.GetPseudoStyle(":show");
    EXPECT_EQ(show.Modifier, ":show");
    EXPECT_EQ(show.Color, Color::Red());
    // The later 1s replaces 300ms, while the unreadable colour in the same rule leaves the earlier
    // red in place.
    EXPECT_EQ(show.TriggerDelay, 1);
    EXPECT_EQ(show.Animations.size(), 2u);
    // The longest animation counts, with its delay: "a" takes 1 + 0.25 = 1.25 seconds and "c"
    // takes 0.5.
    EXPECT_EQ(show.GetAnimationLength(), 1.25f);

    // An empty name gives the style itself, and an unknown one gives null.
    EXPECT_EQ(button.GetPseudoStyle(""), &button);
    EXPECT_EQ(button.GetPseudoStyle(":hide"), nullptr);
    // The second part of "#Title b :show" becomes the key, and the ":show" after it plays no part.
    EXPECT_EQ(rules[1].PseudoStyles.At("b").FontWeight, 700);
}

} // namespace
} // namespace Quor
