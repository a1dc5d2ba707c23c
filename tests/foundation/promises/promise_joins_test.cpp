/*
 * Checks how several promises are joined into one: which input decides the result, in what order
 * values are listed, and what progress is passed on. Most tests keep a vector of pending inputs,
 * build the joins first and then settle the inputs one at a time, reading the state in between.
 * Copies of a promise share its state, so settling an element of the vector reaches the joins
 * built from it. The order of the settling calls is therefore part of each expectation.
 */
#include "foundation/promises/promise_helpers.hpp"
#include "tests/foundation/promises/promise_probe.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;
using namespace Testing;

// The throw on a negative value lets a test make the condition itself fail by feeding it a plain
// -1.
bool IsEven(int value)
{
    if (value < 0)
        throw Exception("negative");
    return value % 2 == 0;
}

TEST(PromiseJoins, ValuesComeInInputOrderForAllAndInArrivalOrderForWhere)
{
    const std::vector<Promise<int>> inputs(3);
    const auto all = Promise<int>::All(inputs);
    const auto where = Promise<int>::Where(IsEven, inputs);
    const auto race = Promise<int>::Race(inputs);
    const auto any = Promise<int>::Any(IsEven, inputs);

    // The value 1 settles Race, which takes whatever comes first, but it is odd, so Any goes on
    // waiting for a match.
    inputs[1].Resolve(1);
    EXPECT_EQ(StateOf(race), "resolved 1");
    EXPECT_EQ(StateOf(any), "pending");
    inputs[2].Resolve(4);
    EXPECT_EQ(StateOf(any), "resolved true");
    EXPECT_EQ(StateOf(all), "pending");
    // The first input settles last. All still lists by position, [2,1,4], while Where drops the
    // odd 1 and lists 4 before 2 because 4 arrived earlier.
    inputs[0].Resolve(2);
    EXPECT_EQ(StateOf(all), "resolved [2,1,4]");
    EXPECT_EQ(StateOf(where), "resolved [4,2]");
    EXPECT_THAT((std::vector{all.Name(), where.Name(), race.Name(), any.Name()}),
                ElementsAre("All", "Where", "Race", "Any"));
}

TEST(PromiseJoins, TheFirstRejectionWinsAndAConditionThatThrowsIsOne)
{
    const std::vector<Promise<int>> inputs(3);
    const auto all = Promise<int>::All(inputs);
    const auto race = Promise<int>::Race(inputs);
    inputs[1].Reject(Failure("first"));
    inputs[0].Reject(Failure("second"));
    // By now both joins are rejected, so this value changes nothing for them. It serves the checks
    // below, where -1 makes IsEven throw inside Any and Where.
    inputs[2].Resolve(-1);

    EXPECT_EQ(StateOf(all), "rejected: first");
    EXPECT_EQ(StateOf(race), "rejected: first");
    EXPECT_EQ(StateOf(Promise<int>::Any(IsEven, {inputs[2]})), "rejected: negative");
    EXPECT_EQ(StateOf(Promise<int>::Where(IsEven, {inputs[2]})), "rejected: negative");
    // When every input has settled without a match, Any resolves with false and does not reject.
    EXPECT_EQ(StateOf(Promise<int>::Any(IsEven, {Promise<int>::Resolved(1)})), "resolved false");
}

TEST(PromiseJoins, NoInputs)
{
    EXPECT_EQ(StateOf(Promise<>::All({})), "resolved");
    EXPECT_EQ(StateOf(Promise<>::Sequence({})), "resolved");
    EXPECT_EQ(StateOf(Promise<int>::All({})), "resolved []");
    EXPECT_EQ(StateOf(Promise<int>::Where(IsEven, {})), "resolved []");
    EXPECT_EQ(StateOf(Promise<int>::Any(IsEven, {})), "resolved false");

    // Race has no sensible result without inputs, so it throws at the call and returns no rejected
    // promise. FirstOrDefault refuses an empty list with the same text, Race's name included.
    const auto refuses = ThrowsMessage<InvalidOperationException>("At least 1 input promise must be provided for Race");
    EXPECT_THAT([] { Promise<>::Race({}); }, refuses);
    EXPECT_THAT([] { Promise<int>::FirstOrDefault(IsEven, 0, true, {}); }, refuses);
}

TEST(PromiseJoins, AllReportsTheAverageProgressAndRaceTheGreatest)
{
    const std::vector<Promise<>> inputs(4);
    std::vector<float> all;
    std::vector<float> race;
    Promise<>::All(inputs).Progress([&](float value) { all.push_back(value); });
    Promise<>::Race(inputs).Progress([&](float value) { race.push_back(value); });

    // All divides by the four inputs: 0.5/4 = 0.125, then (0.5+0.25)/4 = 0.1875. Resolving the
    // first input sends no report of its own but counts as 1 from then on, so the last report
    // gives (1+0.25+0.75)/4 = 0.5. Race repeats its greatest value, 0.5, when 0.25 comes in, and
    // is settled before 0.75 could be heard.
    inputs[0].ReportProgress(0.5f);
    inputs[1].ReportProgress(0.25f);
    inputs[0].Resolve();
    inputs[2].ReportProgress(0.75f);

    EXPECT_THAT(all, ElementsAre(0.125f, 0.1875f, 0.5f));
    EXPECT_THAT(race, ElementsAre(0.5f, 0.5f));
}

TEST(PromiseJoins, FirstOrDefaultLooksOnlyAtWhatIsSettled)
{
    const Promise<int> pending;
    const auto odd = Promise<int>::Resolved(3);
    const auto even = Promise<int>::Resolved(4);
    const auto bad = Promise<int>::Rejected(Failure("lost"));

    // The pending input is not waited for and 3 is odd, so the default 9 is the answer at once.
    EXPECT_EQ(StateOf(Promise<int>::FirstOrDefault(IsEven, 9, {pending, odd}, true)), "resolved 9");
    EXPECT_EQ(StateOf(Promise<int>::FirstOrDefault(IsEven, 9, {odd, bad, even}, false)), "resolved 4");
    // The same inputs as above, but with true the rejected one is no longer passed over, and its
    // error wins although a match follows it.
    EXPECT_EQ(StateOf(Promise<int>::FirstOrDefault(IsEven, 9, true, {odd, bad, even})), "rejected: lost");
    // The condition is applied to the default as well: 3 does not throw, so the error can only
    // come from testing -1.
    EXPECT_EQ(StateOf(Promise<int>::FirstOrDefault(IsEven, -1, {odd}, false)), "rejected: negative");
}

TEST(PromiseJoins, SequenceStartsEachStepAfterTheLastAndStopsAtAFailure)
{
    const std::vector<Promise<>> steps(4);
    int started = 0;
    // The factory counts its own calls, so started tells how many steps have begun. The use of
    // at() turns a fifth call into an exception.
    const std::function<IPromise<>()> next = [&] { return steps.at(started++); };
    std::vector<float> progress;
    const auto sequence =
        Promise<>::Sequence({next, next, next, next}).Progress([&](float value) { progress.push_back(value); });
    // The first step starts within the call to Sequence; the others wait for the one before.
    EXPECT_EQ(started, 1);

    // Each finished step is worth a quarter: 1/4 = 0.25, then (1+0.5)/4 = 0.375, then 2/4 = 0.5.
    // The rejection of the third reports no progress, and the fourth factory is not called.
    steps[0].Resolve();
    steps[1].ReportProgress(0.5f);
    steps[1].Resolve();
    steps[2].Reject(Failure("third"));

    EXPECT_EQ(started, 3);
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.375f, 0.5f));
    EXPECT_EQ(StateOf(sequence), "rejected: third");
    // A factory that throws before it returns a promise must reject the sequence and not let the
    // exception escape to the caller.
    EXPECT_EQ(StateOf(Promise<>::Sequence({[]() -> IPromise<> { throw Exception("factory"); }})), "rejected: factory");
}

TEST(PromiseJoins, ChainedForms)
{
    const auto pair = [](int value) { return std::vector{Promise<int>::Resolved(value), Promise<int>::Resolved(9)}; };
    EXPECT_EQ(StateOf(Promise<int>::Resolved(1).ThenAll(pair)), "resolved [1,9]");
    // Both inputs are settled before the race is wired, so the first in the list wins: 1 and not
    // 9.
    EXPECT_EQ(StateOf(Promise<int>::Resolved(1).ThenRace(pair)), "resolved 1");

    // Nobody can resolve the first promise, so it holds All back for good, while Race is content
    // with the second.
    const auto oneLate = [] { return std::vector<IPromise<>>{Promise<>(), Promise<>::Resolved()}; };
    EXPECT_EQ(StateOf(Promise<>::Resolved().ThenAll(oneLate)), "pending");
    EXPECT_EQ(StateOf(Promise<>::Resolved().ThenRace(oneLate)), "resolved");

    const auto fail = [] { return Promise<>::Rejected(Failure("step")); };
    EXPECT_EQ(StateOf(Promise<>::Resolved().ThenSequence([&] { return std::vector{fail}; })), "rejected: step");
}

TEST(PromiseHelpers, AllJoinsDifferentTypesInArgumentOrder)
{
    const Promise<int> number;
    const Promise<std::string> text;
    const auto pair = PromiseHelpers::All(number, text);
    std::tuple<std::string, int, int, bool> four;
    // One promise may fill two places of the join, and an input that is already resolved counts
    // like the rest.
    PromiseHelpers::All(text, number, number, Promise<bool>::Resolved(true)).Done([&](const auto& all) { four = all; });

    // The text arrives first, yet the number remains Item1, as places go by argument.
    text.Resolve("b");
    number.Resolve(1);

    EXPECT_EQ(StateOf(pair), R"(resolved {"Item1":1,"Item2":"b"})");
    EXPECT_EQ(four, std::tuple("b", 1, 1, true));
    // A rejection does not wait for the other input, which stays pending here.
    EXPECT_EQ(StateOf(PromiseHelpers::All(Promise<int>(), Promise<int>::Rejected(Failure("no")))), "rejected: no");
}

} // namespace
} // namespace Quor
