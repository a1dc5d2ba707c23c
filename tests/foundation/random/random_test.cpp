/*
 * Draws many samples from random sources and checks which values can occur and roughly how often.
 * Tally collects the draws by value, and the expectations then look at the keys for the bounds and
 * at the counts for the proportions. Where a rule leaves only one possible result, as with some
 * password settings, the exact text is compared.
 */
#include "engine/core/ordered_map.hpp"
#include "foundation/collections/weighted_list.hpp"
#include "foundation/random/password_generator.hpp"
#include "foundation/random/probability_utils.hpp"
#include "foundation/random/random_generator.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

#include <climits>
#include <map>

namespace Quor::Utils
{
namespace
{

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::HasSubstr;
using ::testing::Key;
using ::testing::Le;
using ::testing::Lt;
using ::testing::MatchesRegex;
using ::testing::Pair;

// The map sorts its keys, so expectations list the values in ascending order and not in the order
// drawn.
template <class Draw>
auto Tally(int count, Draw draw)
{
    std::map<decltype(draw()), int> tally;
    for (int i = 0; i < count; ++i)
        ++tally[draw()];
    return tally;
}

// Allows a deviation of less than 100 either way, as the counts are random.
auto About(int count)
{
    return AllOf(Gt(count - 100), Lt(count + 100));
}

TEST(RandomGenerator, TheSeedDecidesTheSequence)
{
    RandomGenerator first;
    // Built from the seed that the first generator chose for itself, so both must produce the same
    // numbers.
    RandomGenerator replay(first.Seed());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(first.RandomInt(INT_MIN, INT_MAX), replay.RandomInt(INT_MIN, INT_MAX));
    EXPECT_NE(first.Seed(), RandomGenerator().Seed());
}

TEST(RandomGenerator, Bounds)
{
    RandomGenerator generator(7);
    // The upper bound is left out: 1 to 3 yields 1 and 2.
    EXPECT_THAT(Tally(200, [&] { return generator.RandomInterval(IntInterval(1, 3)); }), ElementsAre(Key(1), Key(2)));
    // Bounds in reverse are accepted for floats. It is still the second one that is left out, so 2
    // may occur but 1 may not.
    EXPECT_THAT(Tally(200, [&] { return generator.RandomFloat(2, 1); }), Each(Key(AllOf(Gt(1), Le(2)))));
    EXPECT_EQ(generator.RandomInt(5, 5), 5);
    EXPECT_THROW(generator.RandomInt(-1), ArgumentException);
    EXPECT_THROW(generator.RandomInterval(IntInterval(3, 1)), ArgumentException);
}

TEST(WeightedList, PicksInProportionAndFollowsChanges)
{
    Testing::TestWorld world;
    WeightedList<char> list;
    const auto pick = [&] { return list.GetRandomElement(); };
    list.AddElement('a', 1);
    list.AddElement('z', 0);
    list.AddElement('b', 2);
    // Adding an element again adds to its weight: b has 2 + 1 = 3 of a total of 4, so about 3000
    // of 4000 picks. With weight 0, z is never picked.
    list.AddElement('b', 1);
    EXPECT_THAT(Tally(4000, pick), ElementsAre(Pair('a', About(1000)), Pair('b', About(3000))));

    // Takes 2 off the weight of b and leaves 1, the same as a. The calls below give no weight and
    // remove the element altogether.
    list.RemoveElement('b', 2);
    EXPECT_THAT(Tally(2000, pick), ElementsAre(Pair('a', About(1000)), Pair('b', About(1000))));

    list.RemoveElement('a');
    list.RemoveElement('b');
    // Only z is left and the total weight is 0, so the pick falls back to the default char and
    // logs a message.
    EXPECT_EQ(pick(), '\0');
    EXPECT_THAT(world.Logged(LogType::Log), ElementsAre("Can't find element of weight 0 in list."));
}

TEST(ProbabilityUtils, ProbabilitiesAreNotNormalised)
{
    Testing::TestWorld world;
    // The values add up to 1.5 and are used in the order given: b covers 0 to 0.25 and a the range
    // up to 1. That leaves nothing for c, which never turns up.
    const OrderedMap<char, float> tooMuch{{'b', 0.25f}, {'a', 0.75f}, {'c', 0.5f}};
    EXPECT_THAT(Tally(4000, [&] { return ProbabilityUtils::GetRandomWithProbability(tooMuch); }),
                ElementsAre(Pair('a', About(3000)), Pair('b', About(1000))));

    // With a probability of 0 nothing can be chosen, so the default key comes back and an error is
    // logged.
    EXPECT_EQ(ProbabilityUtils::GetRandomWithProbability(OrderedMap<int, float>{{1, 0}}), 0);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("should never get here")));
}

TEST(PasswordGenerator, Lengths)
{
    EXPECT_THAT(PasswordGenerator::Default().Generate(), MatchesRegex("[a-zA-Z0-9]{20}"));

    PasswordGenerator generator;
    const auto length = [&] { return generator.Generate().size(); };
    // A minimum of 10 has no effect below 20, and the maximum is exclusive, which leaves 20 to 22.
    generator.SetMinimum(10);
    generator.SetMaximum(23);
    EXPECT_THAT(Tally(200, length), ElementsAre(Key(20), Key(21), Key(22)));

    // With the limits crossed, both 21 and 22 occur as lengths.
    generator.SetMinimum(22);
    generator.SetMaximum(21);
    EXPECT_THAT(Tally(200, length), ElementsAre(Key(21), Key(22)));
}

TEST(PasswordGenerator, KeepsAllItsRulesAtOnceOrRefusesThem)
{
    // Excludes everything after the first count characters, so allowing(2) leaves only a and b.
    const auto allowing = [](std::size_t count)
    {
        PasswordGenerator generator;
        generator.Exclusions = PasswordGenerator::PASSWORD_CHAR_ARRAY.substr(count);
        return generator;
    };
    // By default a character may not follow itself, so two letters can only alternate: ten pairs
    // make 20 characters.
    EXPECT_THAT(allowing(2).Generate(), MatchesRegex("(ab){10}|(ba){10}"));
    EXPECT_THROW(allowing(0).Generate(), ArgumentException);

    PasswordGenerator generator = allowing(1);
    // A single letter can't avoid following itself, so the rules contradict each other until
    // ConsecutiveCharacters is set.
    EXPECT_THROW(generator.Generate(), ArgumentException);
    generator.ConsecutiveCharacters = true;
    EXPECT_EQ(generator.Generate(), std::string(20, 'a'));

    generator = allowing(20);
    // Twenty characters without repeats fill a length of 20 exactly, so each occurs once and
    // sorting gives a to t.
    generator.RepeatCharacters = false;
    std::string token = generator.Generate();
    std::ranges::sort(token);
    EXPECT_EQ(token, "abcdefghijklmnopqrst");
    // Lengths of up to 21 are now possible, more than the 20 characters available, and that is
    // refused.
    generator.SetMaximum(22);
    EXPECT_THROW(generator.Generate(), ArgumentException);
}

} // namespace
} // namespace Quor::Utils
