/*
 * Checks the small value types of the core: rotations, colours, ids, text, the ordered map, random
 * numbers and the clock. The tests share no state. Most pair an ordinary case with the inputs
 * where such code tends to break: limits, malformed text, NAN and rounding.
 */
#include "engine/core/clock.hpp"
#include "engine/core/color.hpp"
#include "engine/core/guid.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace Vessa
{
namespace
{

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(Quaternion, EulerAnglesGiveBackTheSameRotation)
{
    // Several sets of angles describe one rotation, above all when x is 90 or 270 and the other
    // two turn about the same axis. So a rotated point is compared, not the angles.
    for (const Vector3 angles : {Vector3{0, 90, 0}, {10, 20, 30}, {350, 200, 181}, {90, 40, 10}, {270, 0, 45}})
    {
        const Quaternion rotation = Quaternion::Euler(angles);
        const Vector3 point{1, 2, 3};
        EXPECT_LT((Quaternion::Euler(rotation.EulerAngles()) * point - rotation * point).Length(), 0.01f) << angles.x;
    }
    EXPECT_LT((Quaternion::Euler({10, 20, 30}).EulerAngles() - Vector3(10, 20, 30)).Length(), 0.001f);
    EXPECT_LT((Quaternion::Euler({0, 0, 90}) * Vector3(1, 0) - Vector3(0, 1)).Length(), 1e-5f);
}

TEST(Color, ParsesEveryLengthAndRefusesTheRest)
{
    // In the short forms each digit is doubled, so 1 becomes 11 and a becomes aa. Without a fourth
    // digit alpha is ff.
    EXPECT_EQ(Color32::From(*Color::Parse("#1aF")), (Color32{0x11, 0xaa, 0xff, 0xff}));
    EXPECT_EQ(Color32::From(*Color::Parse("#1aF8")), (Color32{0x11, 0xaa, 0xff, 0x88}));
    EXPECT_EQ(Color32::From(*Color::Parse("#10203040")), (Color32{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(Color::Parse("RED"), Color::Red());
    // "#-12" has a valid length, but a sign is not a digit; "reddish" only starts with a known
    // name.
    for (const char* bad : {"", "#", "#12", "#12345", "#1234567", "#12g", "#-12", "ff0000", "reddish"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    // Channels are clamped to the range 0 to 1 and NAN counts as 0. 0.5 gives 127.5, which rounds
    // up to 128.
    EXPECT_EQ(Color32::From({-1, 2, NAN, 0.5f}), (Color32{0, 255, 0, 128}));
}

TEST(Guid, IsFreshEachTimeAndSurvivesItsText)
{
    const Guid guid = Guid::NewGuid();
    EXPECT_NE(guid, Guid::NewGuid());
    EXPECT_THAT(guid.ToString(),
                ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    EXPECT_EQ(Guid::Parse(ToUpper(ReplaceAll(guid.ToString(), "-", ""))), guid);
    // Zeros in place of the hyphens leave the usual 36 characters, but a text of that length needs
    // its hyphens.
    EXPECT_FALSE(Guid::Parse(ReplaceAll(guid.ToString(), "-", "0")));
}

TEST(Text, CaseCoversMoreThanAsciiAndKeepsBrokenBytes)
{
    // The byte ff cannot occur in UTF-8, so it passes through unchanged instead of being dropped
    // or replaced.
    EXPECT_EQ(ToUpper("ärger\xff"), "ÄRGER\xff");
    EXPECT_TRUE(EqualsIgnoreCase("Größe-É", "gRÖße-é"));
    EXPECT_FALSE(EqualsIgnoreCase("topic", "topics"));
    EXPECT_THAT(Split("a//b/", '/'), ElementsAre("a", "", "b", ""));
}

TEST(OrderedMap, KeepsTheOrderOfAddingAlsoInACopy)
{
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Setting a key that exists keeps its place and TryAdd leaves the old value, but a key removed
    // and added again goes to the end.
    map.Set("z", 4);
    EXPECT_FALSE(map.TryAdd("m", 5));
    EXPECT_TRUE(map.Remove("a"));
    map["a"] = 6;

    auto copy = map;
    // Clearing the original shows that the copy has entries of its own.
    map.Clear();
    EXPECT_THAT(copy, ElementsAre(Pair("z", 4), Pair("m", 3), Pair("a", 6)));
    EXPECT_EQ(copy.At("m"), 3);
    EXPECT_THROW(map.At("m"), KeyNotFoundException);
}

TEST(Random, StaysInRangeAndFollowsItsSeed)
{
    Random random(7);
    std::set<int> seen;
    // The upper bound is exclusive: 2 must not turn up.
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Next(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    // The width of this range does not fit in an int, so computing it as one would overflow.
    EXPECT_EQ(Random(7).Next(INT_MIN, INT_MAX), Random(7).Next(INT_MIN, INT_MAX));
    EXPECT_NE(Random(7).NextDouble(), Random(8).NextDouble());
}

// Plays one frame as a game loop does: BeginFrame adds the time, then NextFixedStep is asked until
// it says no.
int StepsOf(Clock& clock, double seconds)
{
    clock.BeginFrame(seconds);
    int steps = 0;
    while (clock.NextFixedStep())
        ++steps;
    return steps;
}

TEST(Clock, ASecondHasTheSameStepsAtAnyFrameRate)
{
    // At 30 frames a second each frame owes two steps; at 144 many owe none, so the remainder must
    // carry over without rounding errors costing a step.
    for (const int rate : {30, 60, 144})
    {
        Clock clock;
        int steps = 0;
        for (int frame = 0; frame < rate; ++frame)
            steps += StepsOf(clock, 1.0 / rate);
        EXPECT_EQ(steps, 60) << rate;
    }
}

TEST(Clock, AStallIsNotCaughtUpWithAndAPauseStopsOnlyGameTime)
{
    Clock clock;
    // The steps beyond the limit are dropped, not owed to the next frame, yet Time still moves on
    // by the full 10 seconds.
    EXPECT_EQ(StepsOf(clock, 10), Clock::MaxStepsPerFrame);
    clock.SetTimeScale(0);
    EXPECT_EQ(StepsOf(clock, 1), 0);
    EXPECT_EQ(clock.Time(), 10);
    EXPECT_EQ(clock.RealTime(), 11);
}

} // namespace
} // namespace Vessa
