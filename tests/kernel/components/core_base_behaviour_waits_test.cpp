/*
 * Queues delayed actions and promise-based waits on one component, advances frames and time by
 * hand, and then reads the run counter or the state of the promise. Nothing moves between these
 * steps, which makes it possible to check that work did not run as well as that it did.
 */
#include "foundation/promises/promise_exceptions.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre, testing::HasSubstr;

class Waits : public testing::Test
{
protected:
    Testing::KernelWorld world;
    Ref<CoreBaseBehaviour> waiter = world.Spawn<CoreBaseBehaviour>();
    int runs = 0;
    std::function<void()> count = [this] { ++runs; };
};

TEST_F(Waits, AnActionRunsAfterItsDelayAndNeverWithinTheCall)
{
    // A delay of zero still waits for the next frame, and a null action is accepted and does
    // nothing. One frame therefore yields two runs, this one and WaitForNextFrame; the waits of
    // 0.5 and 1 second follow as the total time passes 0.6 and 1.1 seconds.
    waiter->Invoke(count, 0);
    waiter->Invoke(nullptr, 0);
    waiter->WaitForNextFrame().Then(count);
    waiter->WaitFor(0.5f).Then(count);
    waiter->WaitFor(Seconds(1)).Then(count);
    EXPECT_EQ(runs, 0);

    world.RunFrames();
    EXPECT_EQ(runs, 2);
    world.RunFor(0.4);
    EXPECT_EQ(runs, 2);
    world.RunFor(0.2);
    EXPECT_EQ(runs, 3);
    world.RunFor(0.5);
    EXPECT_EQ(runs, 4);
}

TEST_F(Waits, OnlyRealTimeGoesOnWhileTheGameIsPaused)
{
    world.GetClock().SetTimeScale(0);
    // The last argument selects real time, which goes on at a time scale of 0, while the scaled
    // wait stays pending.
    waiter->Invoke(count, 0.1f, true);
    const Promise<> scaled = waiter->WaitFor(0.1f);
    world.RunFor(1);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scaled.CurState(), PromiseState::Pending);
}

TEST_F(Waits, NothingRunsOnceStoppedOrOnAComponentThatIsOff)
{
    waiter->Invoke(count, 0.1f).Stop();
    waiter->SetEnabled(false);
    EXPECT_FALSE(waiter->Invoke(count, 0));
    waiter->SetEnabled(true);
    world.RunFor(1);

    // Deactivating the object drops the wait for good. Activating it again does not resume it, so
    // the promise stays pending instead of being rejected.
    const Promise<> interrupted = waiter->WaitFor(0.1f);
    waiter->GetObject().SetActive(false);
    EXPECT_FALSE(waiter->Invoke(count, 0));
    waiter->GetObject().SetActive(true);
    world.RunFor(1);

    EXPECT_EQ(runs, 0);
    EXPECT_EQ(interrupted.CurState(), PromiseState::Pending);
}

TEST_F(Waits, APredicateIsAskedAtOnceAndThenEveryFrame)
{
    EXPECT_EQ(waiter->WaitFor([] { return true; }).CurState(), PromiseState::Resolved);

    // The first question comes within the call and the next two on the following frames, so the
    // third one resolves the promise. The count stays at 3 over the remaining frames because a
    // settled predicate is not asked again.
    const Promise<> third = waiter->WaitFor([this] { return ++runs == 3; });
    world.RunFrames(5);
    EXPECT_EQ(third.CurState(), PromiseState::Resolved);
    EXPECT_EQ(runs, 3);
}

TEST_F(Waits, APredicateThatLosesItsOwnerIsCancelledAndOneThatThrowsNeverSettles)
{
    const auto owner = world.Spawn<CoreBaseBehaviour>();
    std::exception_ptr reason;
    // The predicate is asked once within the call. After its owner is destroyed it is not asked
    // again, and the promise is rejected as cancelled. A null owner is rejected at once, even with
    // a predicate that would return true.
    waiter->WaitFor(owner, [this] { return ++runs < 0; }).Catch([&reason](std::exception_ptr e) { reason = e; });
    owner->DestroyImmediate();
    world.RunFrames(2);

    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(reason);
    EXPECT_THROW(std::rethrow_exception(reason), PromiseCancelledException);
    EXPECT_EQ(waiter->WaitFor(nullptr, [] { return true; }).CurState(), PromiseState::Rejected);

    EXPECT_EQ(waiter->WaitFor([]() -> bool { throw Exception("no idea"); }).CurState(), PromiseState::Pending);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("no idea")));
}

} // namespace
} // namespace Quor
