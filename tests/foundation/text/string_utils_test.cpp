/*
 * Checks the text helpers: tags, changes of case, substrings, enum names and Base64. Most cases
 * are pairs of input and expected text which ExpectAll runs through one function, so a new case is
 * one more pair. Accented letters appear throughout because the helpers must treat a letter of
 * several bytes as one character.
 */
#include "engine/core/console.hpp"
#include "engine/core/exceptions.hpp"
#include "engine/types/type.hpp"
#include "foundation/text/string_utils.hpp"

#include <gmock/gmock.h>

#include <climits>

namespace Quor::Utils::StringUtils
{
namespace
{

using Cases = std::vector<std::pair<std::string, std::string>>;

// Takes any callable from text to text, so helpers with further parameters can be wrapped in a
// lambda. The input is printed on failure, since one table stands for many cases.
void ExpectAll(const std::function<std::string(std::string_view)>& change, const Cases& cases)
{
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(change(input), expected) << "for \"" << input << '"';
}

TEST(StringUtils, Tag)
{
    struct Pools : ICoreConfigurable
    {
        CoreConfiguration Config() const override { return {"pooling-manager", Color::Yellow()}; }
    };
    EXPECT_EQ(Tag("Ready", Pools()), "[<color=#FFEB04FF>pooling-manager</color>]: Ready");
    EXPECT_EQ(Tag("Ready", nullptr), "Ready");
    EXPECT_EQ(Tag("Ready", "", Color::Red()), "Ready");
}

TEST(StringUtils, ChangesOfCase)
{
    ExpectAll(ToUpperFirst, {{"", ""}, {"élan vital", "Élan vital"}});
    // A space goes where a small letter meets a capital, and that capital is lowered. In "aBC" the
    // C follows a capital, so it is neither split off nor lowered.
    ExpectAll(ToSentenceCase, {{"helloWorldAgain", "hello world again"}, {"aBC", "a bC"}, {"aBcD", "a bc d"}});
    // An apostrophe does not begin a new word but a hyphen does, and a word wholly in capitals is
    // kept as it is.
    ExpectAll(ToTitleCase, {{"don't dROP PET-bottles", "Don't Drop PET-Bottles"}, {" ça va", " Ça Va"}});
    ExpectAll(Pascalize, {{"hello world_again", "HelloWorldAgain"},
                          {"do(it)", "Doit"},
                          {"Button   (1)", "Button1"},
                          {"_a__b_", "_a_b_"},
                          {"a  ", "A "},
                          {"a_\nb", "A_\nb"}});
    ExpectAll(Camelize, {{"Hello world_again", "helloWorldAgain"}, {"()", ""}});
    ExpectAll([](std::string_view text) { return AddSpacesToSentence(text, false); },
              {{"ThisIsATest", "This Is ATest"}, {"Has Space", "Has Space"}, {" \t", ""}});
    // With true, the last capital of a run begins a word if a small letter follows: "HTMLParser"
    // splits before the P. The run that ends "toPET" stays whole.
    ExpectAll([](std::string_view text) { return AddSpacesToSentence(text, true); },
              {{"ThisIsATest", "This Is A Test"}, {"HTMLParser", "HTML Parser"}, {"toPET", "to PET"}});
}

TEST(StringUtils, SafeSubstringTakesAnyRangeAndCountsCharacters)
{
    EXPECT_EQ(SafeSubstring("héllo", 1, 2), "él");
    // Start plus length would overflow an int here, so the range has to be cut without adding the
    // two.
    EXPECT_EQ(SafeSubstring("hello", 1, INT_MAX), "ello");
    EXPECT_EQ(SafeSubstring("hello", 7, 2), "");
    EXPECT_EQ(SafeSubstring("hello", INT_MIN, 3), "hello");
    EXPECT_EQ(SafeSubstring("hello", -1, 0), "");
}

TEST(StringUtils, SmallHelpers)
{
    EXPECT_EQ(RemoveSpecialCharacters("a-b c_1!é"), "abc_1");
    EXPECT_EQ(Tabify("a", 2) + Tabify("b", -1), "\t\tab");
    EXPECT_THAT(RandomString(40), testing::MatchesRegex("[a-zA-Z0-9]{40}"));
    EXPECT_THROW(RandomString(-1), ArgumentException);

    EXPECT_EQ(ToEnum("Warning", LogType::Log), LogType::Warning);
    // Names must match in case, and a number is not taken for a name; both give the fallback.
    EXPECT_EQ(ToEnum("warning", LogType::Log), LogType::Log);
    EXPECT_EQ(ToEnum("2", LogType::Log), LogType::Log);
}

TEST(StringUtils, Base64)
{
    ExpectAll(Base64Encode, {{"", ""}, {"f", "Zg=="}, {"é?>>>", "w6k/Pj4+"}});
    // White space between the groups is skipped. "Yf9i" holds the byte 255, which is not valid
    // UTF-8 and becomes the replacement character; the byte version below returns it unchanged.
    ExpectAll(Base64Decode, {{"", ""}, {" Zm9v\r\nYg== ", "foob"}, {"Yf9i", "a\uFFFDb"}});
    EXPECT_THAT(Base64DecodeBytes("AP8="), testing::ElementsAre(0, 255));
    // In turn: missing, short and excess padding, data after padding, a foreign character, the URL
    // alphabet's underscore, and a letter outside ASCII.
    for (const char* malformed : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*", "w6k_", "Zm\xC3\xA9"})
        EXPECT_THROW(Base64DecodeBytes(malformed), FormatException) << malformed;
}

} // namespace
} // namespace Quor::Utils::StringUtils
