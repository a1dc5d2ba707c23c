// Parsing must grow linearly with the sheet, whatever is in it: each case should keep its bytes per second at every
// size. Cutting the same text into tokens, and nothing more, is the baseline.
#include "engine/core/text.hpp"
#include "engine/storage/files.hpp"
#include "ui/css/tokenizer.hpp"
#include "ui/styles/style_parser.hpp"
#include "ui/styles/stylesheet_reading.hpp"

#include <benchmark/benchmark.h>

namespace Quor
{
namespace
{

/// Gives the next piece of a sheet.
using Piece = std::string (*)(int number);

std::string RealSheet(int /*number*/)
{
    // Its animations are written for browsers, and would end the parse early.
    static const std::string sheet =
        ReplaceAll(Files::Read("/usr/share/javascript/bootstrap4/css/bootstrap.css"), "animation:", "other:");
    return sheet;
}

std::string NewSelector(int number)
{
    return "#Item" + std::to_string(number) + " :show { color: tomato; animation: slide-in(left, 2) 0.4s out-sine }\n";
}

std::string SameSelector(int number)
{
    return "button :topic(t" + std::to_string(number) + ") { font-size: 20 } button { animation: pulsate 1s }\n";
}

std::string DeeperNesting(int /*number*/)
{
    return "a{b:c([";
}

std::string LongerSelector(int /*number*/)
{
    return "a:not(b) > ";
}

std::string SheetOf(const benchmark::State& state, Piece piece)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    std::string sheet;
    for (int number = 0; sheet.size() < size; ++number)
        sheet += piece(number);
    return sheet + "a {}";
}

void Report(benchmark::State& state, const std::string& sheet)
{
    state.SetBytesProcessed(state.iterations() * std::ssize(sheet));
    state.SetComplexityN(std::ssize(sheet));
}

void Tokenizing(benchmark::State& state, Piece piece)
{
    const std::string sheet = SheetOf(state, piece);
    for (auto _ : state)
    {
        Css::Tokenizer tokenizer(sheet);
        while (tokenizer.Next().Kind != Css::TokenKind::End)
            continue;
    }
    Report(state, sheet);
}

void Parsing(benchmark::State& state, Piece piece)
{
    const std::string sheet = SheetOf(state, piece);
    const Css::Parser parser(StyleParser::Vocabulary());
    for (auto _ : state)
        benchmark::DoNotOptimize(StylesheetReading::Parse(parser, sheet, 1));
    Report(state, sheet);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->RangeMultiplier(4)->Range(1 << 16, 1 << 22)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(Tokenizing, RealSheet, RealSheet)->Apply(Sizes);
BENCHMARK_CAPTURE(Parsing, RealSheet, RealSheet)->Apply(Sizes);
BENCHMARK_CAPTURE(Parsing, NewSelector, NewSelector)->Apply(Sizes);
BENCHMARK_CAPTURE(Parsing, SameSelector, SameSelector)->Apply(Sizes);
BENCHMARK_CAPTURE(Parsing, DeeperNesting, DeeperNesting)->Apply(Sizes);
BENCHMARK_CAPTURE(Parsing, LongerSelector, LongerSelector)->Apply(Sizes);

} // namespace
} // namespace Quor
