/*
 * Runs promises under real contention: several threads attach to, settle and join the same
 * promises, round by round. A barrier lines the threads up before each round so that their calls
 * overlap as closely as possible. Each test then compares a total with the exact number expected,
 * so a callback that is lost or run twice shows up. The helper returns only after its threads are
 * done, which lets the tests read the results without further locking.
 */
#include "foundation/promises/promise_helpers.hpp"

#include <gmock/gmock.h>

#include <barrier>
#include <cmath>
#include <set>
#include <thread>

namespace Quor
{
namespace
{

// Each test prepares one promise per round and side, so that every round races on a fresh one.
constexpr int Rounds = 500;

/// Runs the actions on a thread each, starting every round at the same moment.
void RunTogether(const std::vector<std::function<void(int round)>>& actions)
{
    // The count must equal the number of actions: with fewer threads arriving, each would wait
    // forever.
    std::barrier start(std::ssize(actions));
    // Declared after the barrier, so the threads are joined before the barrier they use is
    // destroyed.
    std::vector<std::jthread> threads;
    for (const auto& action : actions)
    {
        // The lambda refers to the caller's action, which outlives the threads because they are
        // joined before the function returns. An exception that leaves an action would terminate
        // the program.
        threads.emplace_back(
            [&]
            {
                for (int round = 0; round < Rounds; ++round)
                {
                    start.arrive_and_wait();
                    action(round);
                }
            });
    }
}

TEST(PromiseThreads, EveryCallbackRunsOnceWhenAttachedWhileAnotherThreadSettles)
{
    const std::vector<Promise<std::string>> promises(Rounds);
    std::atomic<int> sum = 0;
    // Depending on timing, the chain is attached before, during or after the settling, and the
    // value must arrive once in each case.
    const auto attach = [&](int round)
    {
        promises[round]
            .WithName("number")
            .Progress([](float) {})
            .Then([](const std::string& text) { return std::stoi(text); })
            .Done([&](int value) { sum += value; });
    };
    const auto settle = [&](int round)
    {
        promises[round].ReportProgress(0.5f);
        promises[round].Resolve(std::to_string(round));
    };

    RunTogether({attach, attach, settle});
    // Two threads each add every round number: 2 * (0 + 1 + ... + 499) = 500 * 499 = 249500.
    EXPECT_EQ(sum, Rounds * (Rounds - 1));
}

TEST(PromiseThreads, OfTwoThreadsThatSettleExactlyOneIsRefused)
{
    const std::vector<Promise<int>> promises(Rounds);
    std::atomic<int> refused = 0;
    const auto settle = [&](int round)
    {
        try
        {
            promises[round].Resolve(round);
        }
        catch (const Exceptions::PromiseStateException&)
        {
            ++refused;
        }
    };

    RunTogether({settle, settle});
    // One refusal per round. Fewer would mean that both calls had settled the same promise, more
    // that neither had.
    EXPECT_EQ(refused, Rounds);
}

TEST(PromiseThreads, JoinsTakeInputsThatSettleOnSeveralThreadsWhileTheyAreWired)
{
    const std::vector<Promise<int>> left(Rounds);
    const std::vector<Promise<int>> right(Rounds);
    std::atomic<int> correct = 0;
    // Builds the action for one side. It keeps only a reference to the vector, which therefore has
    // to outlive RunTogether.
    const auto settle = [](const std::vector<Promise<int>>& side, int value)
    {
        return [&side, value](int round)
        {
            side[round].ReportProgress(0.5f);
            side[round].Resolve(value);
        };
    };
    // The inputs may settle while a join is still attaching to them. Each of the five joins adds 1
    // when its result is right, whichever side came first, which gives 5 * 500 = 2500.
    const auto join = [&](int round)
    {
        const std::vector inputs{left[round], right[round]};
        const auto isTwo = [](int value) { return value == 2; };
        Promise<int>::All(inputs).Done([&](const auto& values) { correct += values == std::vector{1, 2}; });
        Promise<int>::Where(isTwo, inputs).Done([&](const auto& values) { correct += values == std::vector{2}; });
        Promise<int>::Any(isTwo, inputs).Done([&](bool found) { correct += found; });
        Promise<int>::Race(inputs).Done([&](int) { ++correct; });
        Promise<>::Sequence({[=] { return inputs[0].Then([] {}); }, [=] { return inputs[1].Then([] {}); }})
            .Done([&] { ++correct; });
    };

    RunTogether({settle(left, 1), settle(right, 2), join});
    EXPECT_EQ(correct, 5 * Rounds);
}

TEST(PromiseThreads, IdsAreUnique)
{
    // Each thread writes to its own half, 0 to 499 and 500 to 999, so the plain vector needs no
    // lock.
    std::vector<int> ids(2 * Rounds);
    RunTogether({[&](int round) { ids[round] = Promise<>().Id(); },
                 [&](int round) { ids[Rounds + round] = Promise<int>().Id(); }});
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
}

TEST(PromiseThreads, WaitForEndsWhenAnotherThreadSettlesOrTheTimeIsUp)
{
    const Promise<> promise;
    // A short time, zero, a negative time and NaN must all come to an end by themselves and leave
    // the promise pending.
    for (const float seconds : {0.01f, 0.0f, -1.0f, std::nanf("")})
        PromiseHelpers::WaitFor(promise, seconds);
    EXPECT_EQ(promise.CurState(), PromiseState::Pending);

    // The thread captures a copy of the handle, which shares the state of promise. With an
    // infinite time limit, only this Resolve can end the wait below.
    const std::jthread settler([=] { promise.Resolve(); });
    PromiseHelpers::WaitFor(promise, std::numeric_limits<float>::infinity());
    EXPECT_EQ(promise.CurState(), PromiseState::Resolved);
}

} // namespace
} // namespace Quor
