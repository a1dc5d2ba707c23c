/*
 * Checks the style sheet reader at two levels: the tokenizer by kind, text and number of single
 * tokens, and the parser by writing its rules back as compact text. Broken input is the main
 * subject, since the parser is expected to drop the bad part and carry on. The later tests go for
 * scale: a large installed sheet, a sheet cut at each length, very deep nesting and random noise.
 */
#include "engine/storage/files.hpp"
#include "ui/css/parser.hpp"
#include "ui/css/tokenizer.hpp"

#include <gmock/gmock.h>

#include <random>

namespace Quor::Css
{
namespace
{

using testing::ElementsAre;

// The sheets are read from the machine that runs the tests, so they must be installed there.
const std::string RealSheets = "/usr/share/javascript/bootstrap4/css/";

// Collects tokens until End, which is left out of the result, so empty input gives an empty list.
std::vector<Token> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    Tokenizer tokenizer(text);
    for (Token token = tokenizer.Next(); token.Kind != TokenKind::End; token = tokenizer.Next())
        tokens.push_back(std::move(token));
    return tokens;
}

/// The rules that were understood, written out again.
std::string Reread(std::string_view sheet)
{
    std::string text;
    for (const StyleRule& rule : Parser().Parse(sheet))
    {
        text += rule.Selector.Text + "{";
        for (const Declaration& declaration : rule.Declarations)
            text += declaration.Property + ":" + declaration.Value + ";";
        text += "}";
    }
    return text;
}

std::string Repeated(std::string_view piece, int count)
{
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(CssTokenizer, ReadsEachKindOfToken)
{
    using enum TokenKind;
    // In the second case \31 is the hex code of "1", the space only ends the escape, and "\," is a
    // plain comma, which gives "10,é". A null, a surrogate, a code beyond Unicode and a backslash
    // at the very end each become U+FFFD. In "1e-" no digit follows the exponent, so it is the
    // number 1 with the unit "e-".
    const std::tuple<std::string_view, TokenKind, std::string_view, double> cases[] = {
        {"--custom", Identifier, "--custom", 0},
        {"\\31 0\\,é", Identifier, "10,é", 0},
        {"\\0\\d800\\110000\\", Identifier, "\uFFFD\uFFFD\uFFFD\uFFFD", 0},
        {std::string_view("a\0", 2), Identifier, "a\uFFFD", 0},
        {"/* gone */rgb(/* and unfinished", Function, "rgb", 0},
        {"@media", AtKeyword, "media", 0},
        {"#0af", Hash, "0af", 0},
        {"'a\\\r\nb\\'\"'", String, "ab'\"", 0},
        {"\"cut off\\", String, "cut off", 0},
        {"URL( a\\)b;{ )", Url, "a)b;{", 0},
        {"+.5e1", Number, "", 5},
        {"-10%", Percentage, "", -10},
        {"2em", Dimension, "em", 2},
        {"1e-", Dimension, "e-", 1},
        {"-->", MarkupComment, "", 0},
        {"-", Delimiter, "", 0},
    };
    for (const auto& [source, kind, text, number] : cases)
    {
        const std::vector<Token> tokens = Tokenize(source);
        // Exactly one token also proves that comments give none, even unfinished ones. It has to
        // be an assertion, as the next lines index the first token.
        ASSERT_EQ(tokens.size(), 1u) << source;
        EXPECT_EQ(tokens[0].Kind, kind) << source;
        EXPECT_EQ(tokens[0].Text, text) << source;
        EXPECT_EQ(tokens[0].Number, number) << source;
    }
}

TEST(CssParser, KeepsWhatItCanAndRecoversWhereTheStandardSays)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<!-- a { COLOR : red ; ; x: 1/**/2\n\t3 } -->", "a{color:red;x:1 2 3;}"},
        {"a { x: '};' url(;}) f(;}) [;] {;}; y: 1 }", "a{x:'};' url(;}) f(;}) [;] {;};y:1;}"},
        {"a { *zoom: 1; no colon; :1; y: 1 }", "a{y:1;}"},
        {"a { x: 'broken\n; y: 1 }", "a{x:'broken;y:1;}"},
        {"a { x: url(b c{); y: 1 }", "a{x:url(b c{);y:1;}"},
        {"@import 'x'; @media (?) { a { x: 1 } } @odd; b { y: 1 }", "b{y:1;}"},
        {"a { @top { x: 1 } y: 1; @cut } b {}", "a{y:1;}b{}"},
        {"a {} } b { y: 1 } c {}", "a{}} b{y:1;}c{}"},
        {"a { x: 1; y: f(2", "a{x:1;y:f(2;}"},
        {"a { x: 1 } b", "a{x:1;}"},
    };
    for (const auto& [sheet, expected] : cases)
        EXPECT_EQ(Reread(sheet), expected) << sheet;
}

TEST(CssParser, TheLastDeclarationWinsUnlessAnEarlierOneIsImportant)
{
    const StyleRule rule = Parser().Parse("a { x: 1; x: 2; y: 1 ! IMPORTANT; y: 2 }").at(0);
    EXPECT_EQ(rule.ValueOf("x"), "2");
    // The important mark counts despite its space and capitals, so the later plain 2 does not
    // replace the 1.
    EXPECT_EQ(rule.ValueOf("y"), "1");
    EXPECT_EQ(rule.ValueOf("z"), "");
}

TEST(CssParser, SpellsSelectorsOneWayAndSplitsOnlyValidComplexOnes)
{
    // The two lists differ in use: "show" stands alone, while "topic" needs an identifier in
    // parentheses.
    const Parser parser({.PseudoClasses = {"show"}, .IdentifierPseudoClasses = {"topic"}});
    const auto read = [&](const std::string& selector) { return parser.Parse(selector + " {}").at(0).Selector; };

    // Splitting happens at combinators outside brackets and parentheses, so the comma and the
    // spaces within :not() stay. Quotes and escapes are resolved, and the name of a pseudo-class
    // becomes lower case.
    EXPECT_THAT(read("a.b[ tag = 'Main Menu' ]>#Play\\ Now+:SHOW~*:not(:is(c), d)::after").Compounds,
                ElementsAre("a.b[tag=Main Menu]", "#Play Now", ":show", "*:not(:is(c), d)::after"));
    // Of several identifiers in the parentheses the last one is kept, with its case.
    EXPECT_THAT(read("a /* why */\n :Topic( first Game-Save )").Compounds, ElementsAre("a", ":topic(Game-Save)"));
    EXPECT_EQ(read("a>b,c").Text, "a > b, c");

    // "a:show" is a single compound and "a b, c" is a list, so neither is complex. The others have
    // an unknown or incomplete part, and their text must come back unchanged.
    for (const std::string whole : {"a:show", "a b, c", "a :unknown", "a :topic()", "a :topic(1)", "a :topic('x')",
                                    "a #1", "a >", "> a", "a [b=]", "a ."})
    {
        EXPECT_EQ(read(whole).Text, whole);
        EXPECT_FALSE(read(whole).IsComplex()) << whole;
    }
}

TEST(CssParser, ReadsALargeRealSheetAndItsMinifiedTwinAlike)
{
    // The minifier respells some selectors and values, but not those of the plain classes.
    const auto weights = [](const std::string& file)
    {
        std::vector<std::string> found;
        const std::vector<StyleRule> rules = Parser().Parse(Vessa::Files::Read(RealSheets + file));
        // Without a lower bound, two sheets that both failed to parse would compare as equal.
        EXPECT_GT(rules.size(), 1000u) << file;
        for (const StyleRule& rule : rules)
        {
            if (rule.Selector.Text.starts_with(".font-weight"))
                found.push_back(rule.Selector.Text + " " + std::string(rule.ValueOf("font-weight")));
        }
        return found;
    };
    EXPECT_THAT(weights("bootstrap.css"), testing::Contains(".font-weight-bold 700"));
    EXPECT_EQ(weights("bootstrap.css"), weights("bootstrap.min.css"));
}

TEST(CssParser, ASheetThatIsCutOffLosesOnlyItsEnd)
{
    const std::string sheet = "/* c */ @media x { a { b: c } } a[b='c\\27 '] :not(d) { e: url( f ) 'g' -1.5e3px; "
                              "h: #fff !important } i { j: k(l) } m {}";
    const std::vector<StyleRule> whole = Parser().Parse(sheet);
    // The rule inside @media is skipped, which leaves the three with the selectors a, i and m.
    ASSERT_EQ(whole.size(), 3u);
    for (std::size_t length = 0; length < sheet.size(); ++length)
    {
        // In a buffer of its own, so that the address sanitizer sees any read past the end.
        const std::vector<char> cut(sheet.data(), sheet.data() + length);
        const std::vector<StyleRule> rules = Parser().Parse({cut.data(), cut.size()});
        // A rule counts from the moment its opening brace is inside the cut. Each comparison adds
        // 0 or 1, so a cut between the second and third brace expects 2 rules.
        const std::size_t opened =
            (length > sheet.find("{ e")) + (length > sheet.find("{ j")) + (length > sheet.find("{}"));
        ASSERT_EQ(rules.size(), opened) << length;
        for (std::size_t i = 0; i < rules.size(); ++i)
            EXPECT_EQ(rules[i].Selector.Text, whole[i].Selector.Text) << length;
    }
}

TEST(CssParser, NestingOfAnyDepthIsRead)
{
    // Deep enough that a parser which called itself once per level would risk running out of
    // stack.
    constexpr int depth = 100'000;
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"a { x: ", "([{", "}])", "}"}, {"", "@media x {", "}", ""}, {"a", ":not(", ")", "{}"}, {"", "a{", "}", ""}};
    for (const auto& [before, opener, closer, after] : cases)
    {
        const std::string open = "first {} " + before + Repeated(opener, depth);
        // With nothing closed, the rule before the nesting must survive. Once all is closed, the
        // rule after it must be read as well.
        EXPECT_EQ(Parser().Parse(open).at(0).Selector.Text, "first") << opener;
        EXPECT_EQ(Parser().Parse(open + Repeated(closer, depth) + after + "last {}").back().Selector.Text, "last");
    }
}

TEST(CssParser, NoiseAfterARuleNeverHarmsIt)
{
    // The last piece gives its length, as a null character would otherwise end the text and add
    // nothing.
    constexpr std::string_view pieces[] = {"{",  "}",  "(",  ")", "[",  "]",         ":",    ";",    ",",      "'",
                                           "\"", "\\", "\n", " ", "/*", "*/",        "url(", "@",    "#",      "-",
                                           ".",  "1",  "e",  "=", "!",  "important", "not",  "\xFF", {"\0", 1}};
    // A fixed seed makes a failing run repeat with the same sheets.
    std::mt19937 random(1);
    for (int run = 0; run < 3000; ++run)
    {
        std::string sheet = "a{x:1;}";
        for (int i = 0; i < 30; ++i)
            sheet += pieces[random() % std::size(pieces)];
        // Only the start is compared, because the noise may happen to form rules of its own.
        ASSERT_THAT(Reread(sheet), testing::StartsWith("a{x:1;}"));
    }
}

} // namespace
} // namespace Quor::Css
