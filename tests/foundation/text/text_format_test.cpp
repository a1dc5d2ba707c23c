/*
 * Checks number patterns, composite formats, shortened counts and guarded calls. The number tables
 * pair a value with its exact text, so rounding, signs and separators are all pinned down. The
 * last test needs a TestWorld, because guarded failures are read back from its errors.
 */
#include "foundation/text/misc_extensions.hpp"
#include "foundation/text/text_format.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

TEST(TextFormat, Numbers)
{
    // Halves round away from zero, so 2.5 gives 3, and a value that rounds to zero loses its minus
    // sign. Each comma just before the point divides by 1000: 1234567 becomes 1.234567 and prints
    // as 1.2M. Digits beyond the places of a pattern go before its first one, as in 1234-56.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234.5, "", "1234.5"},       {1234.5, "N", "1,234.50"},    {2.5, "F0", "3"},
        {999.96, "#,0.0", "1,000.0"}, {0.004, "0.##", "0"},         {-0.004, "0.0", "0.0"},
        {0.5, "#.00", ".50"},         {0.256, "0.#%", "25.6%"},     {-7, "000 'kg.'", "-007 kg."},
        {-7, "0;(0);none", "(7)"},    {0, "0;(0);none", "none"},    {0.25, "P0", "25 %"},
        {1234567, "0,,.0M", "1.2M"},  {123456, "##-##", "1234-56"}, {1e21, "0", "1000000000000000000000"},
        {5e-7, "F6", "0.000001"},     {1500, "E2", "1.50E+03"},     {3, "0\\", "3"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(TextFormat::Number(value, pattern), expected) << pattern;

    // As a double this float is 1.14999998 and would round to 1.1. It has to be rounded from its
    // short decimal form, 1.15.
    EXPECT_EQ(TextFormat::Number(1.15f, "0.0"), "1.2");
    EXPECT_EQ(TextFormat::Number(-42, "D4"), "-0042");
    EXPECT_EQ(TextFormat::Number(255, "X4"), "00FF");
    EXPECT_THROW(TextFormat::Number(1.5, "D"), FormatException);
}

TEST(TextFormat, Composite)
{
    // Doubled braces print one. A negative width pads on the right, a positive one on the left.
    // Below, {1} fails because there is a single argument, with index 0.
    EXPECT_EQ(TextFormat::Composite("{{{1,-4}|{0,5:F1}|{1}}}", {2, "ab"}), "{ab  |  2.0|ab}");
    for (const char* malformed : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0,}", "{0,99999999}"})
        EXPECT_THROW(TextFormat::Composite(malformed, {1}), FormatException) << malformed;
}

TEST(MiscExtensions, KiloFormat)
{
    // Negative numbers are not shortened. Rounding can carry: 99,999 is 99.999 thousand, shown to
    // one decimal as 100K without its zero. The last case is the largest int.
    const std::pair<int, const char*> cases[] = {
        {999, "999"},          {-5'000, "-5000"},         {1'000, "1K"},       {1'500, "1.5K"},
        {99'999, "100K"},      {1'234'567, "1,235K"},     {10'000'000, "10M"}, {12'345'678, "12.3M"},
        {100'000'000, "100M"}, {2'147'483'647, "2,147M"},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(MiscExtensions::KiloFormat(number), expected);
    EXPECT_EQ(MiscExtensions::KiloFormat(7, "000"), "007");
}

TEST(MiscExtensions, InvokeSafelyGuardsActionsButNotFunctions)
{
    using MiscExtensions::InvokeSafely;
    Testing::TestWorld world;
    // The return type is spelled out so that this also fits a function returning int; left to
    // deduction it would be void.
    const auto fail = [](int) -> int { throw Exception("failed"); };

    InvokeSafely(std::function<void()>());
    EXPECT_FALSE(InvokeSafely(std::function<bool()>()));
    // A function owes its caller a result, so its exception passes through; an action's is logged
    // instead.
    EXPECT_THROW(InvokeSafely(std::function<int(int)>(fail), 1), Exception);

    int heard = 0;
    Event<int> actions;
    actions.Add(fail);
    actions.Add([&](int value) { heard = value; });
    InvokeSafely(actions, 5);
    InvokeSafely(std::function<void(int)>(fail), 1);
    EXPECT_EQ(heard, 5);
    // One error comes from the event, whose second listener was still called, and one from the
    // action.
    EXPECT_EQ(world.TakeErrors().size(), 2);
}

} // namespace
} // namespace Quor
