/*
 * Drives a promise timer by hand through Update, so no real time passes and every wait ends at a
 * known step. Callbacks run inside Update, and the second test uses that to change or destroy the
 * timer while it is at work.
 */
#include "foundation/promises/promise_timer.hpp"
#include "tests/foundation/promises/promise_probe.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using namespace Testing;

TEST(PromiseTimer, CountsTimeFromTheStartOfEachWait)
{
    PromiseTimer timer;
    // Time from before a wait must not count towards it, or the first small update would already
    // finish the wait for 1.
    timer.Update(100);
    TimeData seen;
    const auto second = timer.WaitFor(1);
    const auto twoUpdates = timer.WaitWhile([&](const TimeData& time) { return (seen = time).elapsedUpdates < 2; });
    const auto failing = timer.WaitUntil([](const TimeData&) -> bool { throw Exception("predicate"); });

    timer.Update(0.5f);
    timer.Update(0.25f);
    EXPECT_EQ(StateOf(second), "pending");
    EXPECT_EQ(StateOf(twoUpdates), "resolved");
    EXPECT_EQ(StateOf(failing), "rejected: predicate");

    // The sum is now 0.5 + 0.25 + 0.25 = 1. WaitWhile ended one update earlier, so seen stays at
    // 0.75.
    timer.Update(0.25f);
    EXPECT_EQ(StateOf(second), "resolved");
    EXPECT_EQ(seen.elapsedTime, 0.75f);
    EXPECT_EQ(seen.deltaTime, 0.25f);
}

TEST(PromiseTimer, CallbacksMayCancelWaitsStartThemAndDestroyTheTimer)
{
    auto timer = std::make_unique<PromiseTimer>();
    const auto first = timer->WaitFor(0);
    const auto cancelled = timer->WaitFor(0);
    IPromise<> started;
    first.Done(
        [&]
        {
            // The first wait is already settled and can't be cancelled, but the other one, due in
            // the same update, still can. The wait started here has to stay pending until the next
            // update.
            EXPECT_FALSE(timer->Cancel(first));
            EXPECT_TRUE(timer->Cancel(cancelled));
            started = timer->WaitFor(0);
        });

    timer->Update(0);
    EXPECT_EQ(StateOf(cancelled), "rejected: Promise was cancelled by user.");
    EXPECT_EQ(StateOf(started), "pending");

    started.Done([&] { timer.reset(); });
    // Queued behind the wait whose callback destroys the timer. It is neither resolved nor
    // rejected by that.
    const auto orphan = timer->WaitFor(0);
    timer->Update(0);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(StateOf(orphan), "pending");
}

} // namespace
} // namespace Quor
