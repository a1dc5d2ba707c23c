// Changing bytes at random hardly ever leaves JSON or XML well-formed, and so tries little but the parser. Most of the
// time this changes whole numbers, quoted words and lines instead, which reaches the code that makes use of them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Fuzzing
{
namespace
{

constexpr std::array OddNumbers = {"0",   "1",    "-1",    "2",          "7",           "0.5",        "1e-30", "4096",
                                   "1e9", "-1e9", "3e38",  "-3e38",      "1e300",       "100000",     "null",  "true",
                                   "[]",  "{}",   "65536", "2147483647", "-2147483648", "4294967295", "[null]"};
constexpr std::array OddWords = {"\"\"", "\".\"", "\"..\"", "\"/\"", "\"#\"", "\"@\"", "null", "[]", "{}", "0"};

struct Span
{
    std::size_t Start = 0;
    std::size_t Length = 0;
};

/// Each run of characters from `inside` that begins with one from `first`.
std::vector<Span> Runs(const std::string& text, const char* first, const char* inside)
{
    std::vector<Span> runs;
    for (std::size_t start = text.find_first_of(first); start != std::string::npos;)
    {
        const std::size_t end = std::min(text.find_first_not_of(inside, start + 1), text.size());
        runs.push_back({start, end - start});
        start = text.find_first_of(first, end);
    }
    return runs;
}

/// From one mark up to the next; with `pairs`, that one is included and opens nothing.
std::vector<Span> Between(const std::string& text, char mark, bool pairs)
{
    std::vector<Span> spans;
    for (std::size_t start = text.find(mark); start != std::string::npos;)
    {
        const std::size_t next = text.find(mark, start + 1);
        if (next == std::string::npos)
            break;
        spans.push_back({start, next - start + (pairs ? 1 : 0)});
        start = pairs ? text.find(mark, next + 1) : next;
    }
    return spans;
}

class WordMutator
{
public:
    WordMutator(std::string& text, unsigned seed) : text(text), random(seed) {}

    /// False leaves the text to the fuzzer's own changes of bytes.
    bool Mutate()
    {
        switch (random() % 6)
        {
        case 0:
        case 1:
            return Replace(Runs(text, "-0123456789", ".e0123456789"), Pick(OddNumbers));
        case 2:
            return Replace(Between(text, '"', true), Pick(OddWords));
        case 3:
            return Replace(Between(text, '\n', false), "");
        default:
            return false;
        }
    }

private:
    template <class List>
    typename List::value_type Pick(const List& list)
    {
        return list[random() % list.size()];
    }

    /// One of the spans becomes that text, or a copy of another.
    bool Replace(const std::vector<Span>& spans, std::string replacement)
    {
        if (spans.empty())
            return false;
        if (const Span other = Pick(spans); random() % 3 == 0)
            replacement = text.substr(other.Start, other.Length);
        const Span span = Pick(spans);
        text.replace(span.Start, span.Length, replacement);
        return true;
    }

    std::string& text;
    std::mt19937 random;
};

} // namespace
} // namespace Fuzzing

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    std::string text(data, data + size);
    if (!Fuzzing::WordMutator(text, seed).Mutate() || text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}
