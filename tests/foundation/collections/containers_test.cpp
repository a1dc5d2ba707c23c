/*
 * Checks small collection types through what they list, throw and serialize. The ring, tuple,
 * comparer and sorted list are tested on their own. The two-way map has a fixture, which fills it
 * once from each side and compares both directions after every group of changes, since an edit
 * through one view has to reach the other.
 */
#include "engine/types/serialization.hpp"
#include "foundation/collections/bi_dictionary.hpp"
#include "foundation/collections/circular_array.hpp"
#include "foundation/collections/dictionary_debug_view.hpp"
#include "foundation/collections/list_comparer.hpp"
#include "foundation/collections/sorted_list.hpp"
#include "foundation/collections/tuple.hpp"

#include <gmock/gmock.h>

namespace Quor::Utils
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(CircularArray, ListsItsSlotsOldestFirst)
{
    CircularArray<int> ring(3);
    ring.Push(1);
    ring.Push(2);
    // Slots not yet written count as the oldest and hold 0.
    EXPECT_THAT(ring.Data(), ElementsAre(0, 1, 2));
    EXPECT_EQ(ring.Get(2), 0);
    EXPECT_FALSE(ring.IsFilled());

    ring.Push(3);
    EXPECT_TRUE(ring.IsFilled());
    ring.Push(4);
    // The fourth push overwrites slot 0, so the raw order is 4, 2, 3, while Get counts back from
    // the newest and the JSON runs from the oldest.
    EXPECT_THAT(ring.RawArray(), ElementsAre(4, 2, 3));
    EXPECT_THAT((std::vector{ring.Peek(), ring.Get(1), ring.Get(2)}), ElementsAre(4, 3, 2));
    EXPECT_EQ(Serialize(ring), R"({"Data":[2,3,4]})");
}

TEST(CircularArray, RefusesNoLengthAndIndexesOutsideIt)
{
    EXPECT_THROW(CircularArray<float>(0), ArgumentOutOfRangeException);
    // Valid indexes run from 0 to length - 1, so 2 is already outside a ring of 2.
    EXPECT_THROW(CircularArray<float>(2).Get(2), ArgumentOutOfRangeException);
    EXPECT_THROW(CircularArray<float>(2).Get(-1), ArgumentOutOfRangeException);
}

TEST(Tuple, TextHashAndJson)
{
    EXPECT_EQ(Tuple<>::Create(std::string("a"), 2).ToString("{1}-{0}"), "2-a");
    EXPECT_EQ(Tuple<>::Create(1, 2).GetHashCode(), 10);
    // An empty pointer leaves the first item's hash as it is.
    EXPECT_EQ(Tuple<>::Create(7, std::shared_ptr<int>()).GetHashCode(), 7);

    const Tuple<Value, Value> pair("result", nullptr);
    EXPECT_EQ(pair, (Tuple<Value, Value>("result", {})));
    EXPECT_EQ(Serialize(pair), R"({"Item1":"result","Item2":null})");
}

TEST(ListComparer, SortsItemsIntoNewUpdatedAndDeleted)
{
    // A letter is an identity, and the digit after it a version.
    const auto same = [](const std::string& before, const std::string& after) { return before[0] == after[0]; };
    // Has to include the identity test, or any two different items would pass as an update.
    const auto updated = [&](const std::string& before, const std::string& after)
    { return same(before, after) && before != after; };

    const ListComparer<std::string> changes({"A1", "B1", "C1", "A1"}, {"B2", "D1", "A1"}, same, updated);
    EXPECT_THAT(changes.NewItems(), ElementsAre("D1"));
    EXPECT_THAT(changes.UpdatedItems(), ElementsAre("B2"));
    EXPECT_THAT(changes.UpdatedItemsOldValues(), ElementsAre("B1"));
    // Each new item is matched with one old item only. The single new A1 uses up the first old A1,
    // and the second is left over as deleted.
    EXPECT_THAT(changes.DeletedItems(), ElementsAre("C1", "A1"));

    // Without a test for updates, B1 and B2 simply count as the same item.
    EXPECT_THAT(ListComparer<std::string>({"B1"}, {"B2"}, same).UpdatedItems(), IsEmpty());
    EXPECT_THROW(ListComparer<int>({}, {}, nullptr), ArgumentException);
}

struct TwoWayMap : testing::Test
{
    TwoWayMap()
    {
        map.Add(1, "a");
        map.Reverse().Add("b", 2);
    }

    void ExpectPairs(const std::vector<std::pair<int, std::string>>& pairs) const
    {
        // Compares the order too. The equal count and the lookups then show that the reverse side
        // holds these pairs and no leftovers.
        EXPECT_EQ((DictionaryDebugView<int, std::string>(&map).Items()), pairs);
        EXPECT_EQ(map.Reverse().Count(), pairs.size());
        for (const auto& pair : pairs)
            EXPECT_TRUE(map.Reverse().Contains(KeyValuePairExts::Reverse(pair))) << pair.second;
    }

    BiDictionary<int, std::string> map;
};

TEST_F(TwoWayMap, AChangeThroughEitherViewShowsInBoth)
{
    map.Set(1, "c");
    // Writing back a key's own value must not be refused as a duplicate, though "c" is already in
    // the map.
    map.Set(1, map[1]);
    ExpectPairs({{1, "c"}, {2, "b"}});
    EXPECT_THAT(std::vector(map.Values().begin(), map.Values().end()), ElementsAre("c", "b"));

    // Removing a pair needs the value to match as well as the key.
    EXPECT_FALSE(map.Remove({2, "x"}));
    EXPECT_TRUE(map.Reverse().Remove(map[2]));
    ExpectPairs({{1, "c"}});

    std::string value = "stale";
    EXPECT_FALSE(map.TryGetValue(2, value));
    // A failed lookup resets the output instead of leaving the old text.
    EXPECT_EQ(value, "");
    EXPECT_THROW(map[2], KeyNotFoundException);

    std::vector<std::pair<int, std::string>> array(2);
    map.CopyTo(array, 1);
    // One pair fits into two places from index 1, but not from index 2.
    EXPECT_THAT(array, ElementsAre(Pair(0, ""), Pair(1, "c")));
    EXPECT_THROW(map.CopyTo(array, 2), ArgumentException);
}

TEST_F(TwoWayMap, WhatWouldPutTheMapsOutOfStepIsRefused)
{
    EXPECT_THROW(map.Add(1, "z"), ArgumentException);
    EXPECT_THROW(map.Add(3, "a"), ArgumentException);
    // "b" already belongs to 2, so giving it to 1 as well would leave the reverse with two keys
    // for one value. The next line tries the same from the other side.
    EXPECT_THROW(map.Set(1, "b"), ArgumentException);
    EXPECT_THROW(map.Reverse().Set("z", 2), ArgumentException);
    EXPECT_ANY_THROW(ReadJsonText(R"({"Pairs":{"5":"x","6":"x"}})", Instance::Of(map)));
    // Nothing may have changed, not even through the failed read of JSON that repeats a value.
    ExpectPairs({{1, "a"}, {2, "b"}});
}

TEST_F(TwoWayMap, CopiesAndRestoredMapsHaveAReverseOfTheirOwn)
{
    auto copy = map;
    // If the copy still shared its reverse with the original, this would empty the original, and
    // the last check would fail.
    copy.Reverse().Clear();
    EXPECT_EQ(copy.Count(), 0);

    // The reverse must belong to the map assigned to, not to the temporary it came from.
    map = Deserialize<BiDictionary<int, std::string>>(Serialize(map));
    ExpectPairs({{1, "a"}, {2, "b"}});
}

TEST(SortedList, InsertsInTheComparersOrderAndBeforeEquals)
{
    const auto shorter = [](const std::string& left, const std::string& right) { return left.size() < right.size(); };
    SortedList<std::string, decltype(shorter)> list(shorter);
    for (const char* word : {"boar", "cat", "alpaca", "duck"})
        list.AddSorted(word);
    // "duck" is as long as "boar" and comes later, so it goes in front of it.
    EXPECT_THAT(list, ElementsAre("cat", "duck", "boar", "alpaca"));
}

} // namespace
} // namespace Quor::Utils
