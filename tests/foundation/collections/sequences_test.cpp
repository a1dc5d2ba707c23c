/*
 * Checks helpers that walk, filter, shuffle and pick from sequences. Walk collects one pass over a
 * sequence, and calling it again on the same one shows what is worked out anew. Random helpers are
 * drawn from a hundred times, so that every possible result can turn up, and then tried with
 * empty, negative and oversized requests.
 */
#include "foundation/collections/enumerable_utils.hpp"
#include "foundation/collections/list_utils.hpp"
#include "foundation/promises/enumerable_ext.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

#include <set>

namespace Quor
{
namespace
{

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;
using namespace Utils;

template <class Sequence>
std::vector<int> Walk(Sequence&& sequence)
{
    std::vector<int> items;
    // The callback returns nothing, so the walk runs to the end.
    EnumerableUtils::ForEach(sequence, [&](int item) { items.push_back(item); });
    return items;
}

const std::vector<int> Five{1, 2, 3, 4, 5};

TEST(EnumerableUtils, ForEachStopsAtFalseAndEachDoesNot)
{
    std::vector<int> seen;
    const auto untilSecond = [&](int item, int index)
    {
        seen.push_back(item);
        // True for index 0 and false for index 1, so the second item is still seen before ForEach
        // stops. Each ignores the answer.
        return index < 1;
    };
    EnumerableUtils::ForEach(Five, untilSecond);
    EXPECT_THAT(seen, ElementsAre(1, 2));

    seen.clear();
    Promises::EnumerableExt::Each(Promises::EnumerableExt::FromItems(Five), untilSecond);
    EXPECT_EQ(seen, Five);
}

TEST(EnumerableUtils, SelectWhereIsWorkedOutAnewInEachWalk)
{
    std::vector<int> numbers{1, 2, 3, 4};
    int tests = 0;
    auto tens = EnumerableUtils::SelectWhere(
        numbers, [&](int number) { return ++tests, number % 2 == 0; }, [](int number) { return number * 10; });
    // Building the sequence tests nothing yet. The four tests come with the first walk.
    EXPECT_EQ(tests, 0);
    EXPECT_THAT(Walk(tens), ElementsAre(20, 40));
    EXPECT_EQ(tests, 4);

    // The sequence reads the original list, so 6 now passes the filter and gives 60.
    numbers[0] = 6;
    EXPECT_THAT(Walk(tens), ElementsAre(60, 20, 40));
    EXPECT_FALSE(EnumerableUtils::None(tens));
    EXPECT_TRUE(EnumerableUtils::None(tens, [](int number) { return number > 60; }));
}

TEST(EnumerableUtils, ShuffleReachesEveryOrder)
{
    // The fixed seed makes the run repeatable. Each walk draws a new order, and three items have 3
    // * 2 * 1 = 6 of them.
    auto shuffled = EnumerableUtils::Shuffle(std::vector{1, 2, 3}, std::make_shared<Random>(1));
    std::set<std::vector<int>> orders;
    for (int walk = 0; walk < 100; ++walk)
        orders.insert(Walk(shuffled));

    EXPECT_THAT(orders, AllOf(SizeIs(6), Each(UnorderedElementsAre(1, 2, 3))));
    EXPECT_THAT(Walk(EnumerableUtils::Shuffle(std::vector<int>())), IsEmpty());
    EXPECT_THROW(EnumerableUtils::Shuffle(Five, nullptr), ArgumentException);
}

TEST(EnumerableUtils, RandomPicks)
{
    // Has to exist before the draws, as it collects the warning checked at the end.
    Testing::TestWorld world;
    RandomGenerator generator(1);
    std::set<int> picked;
    std::set<int> selectedFirst;
    for (int draw = 0; draw < 100; ++draw)
    {
        picked.insert(EnumerableUtils::Random(Five, generator));
        selectedFirst.insert(EnumerableUtils::Random(Five, 1).at(0));
    }
    // A set is sorted and Five is ascending, so this shows that each item was drawn at least once.
    EXPECT_THAT(picked, ElementsAreArray(Five));
    EXPECT_THAT(selectedFirst, ElementsAreArray(Five));

    // Asking for more than there is gives every item once, and a negative count gives none. A
    // single pick from an empty list has nothing to return and throws.
    EXPECT_THAT(EnumerableUtils::Random(Five, 10), UnorderedElementsAreArray(Five));
    EXPECT_THAT(EnumerableUtils::Random(Five, -1), IsEmpty());
    EXPECT_THROW(EnumerableUtils::Random(std::vector<int>()), ArgumentOutOfRangeException);

    // Without a generator the pick still works but leaves one warning. A list of one makes the
    // result certain.
    EXPECT_EQ(EnumerableUtils::Random(std::vector{8}, nullptr), 8);
    EXPECT_THAT(world.Logged(LogType::Warning), ElementsAre(StartsWith("[enumerable-utils] Random number generator")));
}

TEST(ListUtils, SwapAndPopRandom)
{
    std::vector<int> list{1, 2, 3};
    EXPECT_THAT(ListUtils::Swap(list, 0, 2), ElementsAre(3, 2, 1));
    EXPECT_THROW(ListUtils::Swap(list, 0, 3), ArgumentOutOfRangeException);

    while (!list.empty())
    {
        const std::vector<int> before = list;
        const auto [item, index] = ListUtils::PopRandom(list);
        // The index tells where the item stood before it was removed, hence the copy.
        EXPECT_EQ(before.at(index), item);
        // Must end the test on failure, since a list that does not shrink would keep the loop
        // going forever. The check relies on the items being distinct.
        ASSERT_THAT(list, Not(Contains(item)));
    }
    // An empty list gives the default item and the index -1 instead of throwing.
    EXPECT_THAT(ListUtils::PopRandom(list), Pair(0, -1));
}

} // namespace
} // namespace Quor
