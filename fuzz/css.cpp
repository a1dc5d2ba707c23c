// The input is a style sheet.
#include "engine/core/exceptions.hpp"
#include "fuzz/target.hpp"
#include "ui/styles/style_parser.hpp"
#include "ui/styles/stylesheet_reading.hpp"

void Fuzzing::Try(std::string_view input)
{
    using namespace Quor;
    try
    {
        const ParsedStylesheets parsed = StylesheetReading::Parse(Css::Parser(StyleParser::Vocabulary()), input, 1);
        Require(parsed.Rules.size() <= parsed.WrittenRuleCount, "folding makes no new rules");
    }
    catch (const FormatException&)
    {
        // An animation that cannot be read.
    }
}
