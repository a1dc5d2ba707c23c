/*
 * Starts coroutines on a probe and checks when they resume, what stops them, where their
 * exceptions go and whether they are freed. The fixture's endless counter adds one before each
 * wait, so the number of steps tells how often it has run. Other tests write to the probe's
 * journal to place a resumption among the hooks of a frame. The last one covers delayed calls by
 * method name.
 */
#include "tests/engine/scene/probe.hpp"

#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Testing::Probe;

struct Routines : ::testing::Test
{
    Routine Count(Wait wait)
    {
        while (true)
        {
            ++Steps;
            co_await wait;
        }
    }

    int Steps = 0;
    Testing::ProbeWorld Game;
    Ref<Probe> Owner = Game.Spawn<Probe>("A");
};

TEST_F(Routines, StartAtOnceAndWaitInGameOrRealTime)
{
    Owner->StartRoutine(Count(Seconds(0.5)));
    // The body runs up to its first wait inside the call that starts it.
    EXPECT_EQ(Steps, 1);
    // 29 frames fall just short of half a second, and the next one reaches it.
    Game.RunFrames(29);
    EXPECT_EQ(Steps, 1);
    Game.RunFrames();
    EXPECT_EQ(Steps, 2);

    Game.GetClock().SetTimeScale(0);
    Owner->StartRoutine(Count(RealSeconds(1)));
    Game.RunFor(2);
    // With game time stopped, the first routine stays at its two steps. The second adds one at the
    // start, one after 1 second and one after 2, which makes 5.
    EXPECT_EQ(Steps, 5);
}

TEST_F(Routines, OneStartedInATickEndsThatFrameButDoesNotResumeInIt)
{
    // What the routine needs is passed as parameters, which are copied into the coroutine.
    // Captures would stay in the lambda object and could be gone by the time it resumes.
    const auto note = [](Testing::Journal* journal, Wait wait, std::string entry) -> Routine
    {
        co_await wait;
        journal->Entries.push_back(entry);
    };
    Game.Seen.Reactions["A.Tick"] = [&](Component& self)
    {
        self.StartRoutine(note(&Game.Seen, Seconds(0), "next"));
        self.StartRoutine(note(&Game.Seen, EndOfFrame(), "end"));
    };
    Game.Seen.Take();
    Game.Step(0);
    Game.Step(0);
    // The zero wait resumes in the next frame, between Tick and Late, while the end-of-frame wait
    // still finishes in the frame that started it.
    EXPECT_THAT(Game.Seen.Take(), ElementsAre("A.Begin", "A.Tick", "A.Late", "end", "A.Tick", "next", "A.Late"));
}

TEST_F(Routines, StopWithTheirObjectButNotWithTheEnabledFlag)
{
    const RoutineHandle handle = Owner->StartRoutine(Count(NextFrame()));
    Owner->SetEnabled(false);
    Game.RunFrames();
    // One step came from the start and one from this frame, although the component is disabled.
    EXPECT_EQ(Steps, 2);

    Owner->GetObject().SetActive(false);
    EXPECT_FALSE(Owner->StartRoutine(Count(NextFrame())));
    EXPECT_THAT(Game.TakeErrors(), ElementsAre(HasSubstr("inactive")));
    Owner->GetObject().SetActive(true);
    Game.RunFrames();
    // The refused routine did not run even its first step, and the one stopped by deactivation
    // does not come back with the object.
    EXPECT_EQ(Steps, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, MayStopThemselvesOrDestroyTheirOwnerAndAreThenFreed)
{
    const auto run = [](std::shared_ptr<int> steps, std::function<void()> action) -> Routine
    {
        co_await NextFrame();
        action();
        ++*steps;
        co_await NextFrame();
        ++*steps;
    };
    const auto steps = std::make_shared<int>();
    // Declared on its own, because the action refers to the handle before the start has returned
    // it.
    RoutineHandle handle;
    handle = Owner->StartRoutine(run(steps, [&] { handle.Stop(); }));
    Owner->StartRoutine(run(steps, [&] { Owner->GetObject().DestroyImmediate(); }));
    Owner->StartRoutine(run(steps, [] { ADD_FAILURE() << "ran on a dead owner"; }));
    Game.RunFrames(3);
    // The first two routines stop or lose their owner in the action, yet run on to their next wait
    // and add one each. The third does not resume after its owner has died.
    EXPECT_EQ(*steps, 2);
    // Each coroutine held a copy of this pointer, so a count of 1 shows that all three were freed.
    EXPECT_EQ(steps.use_count(), 1);
}

Routine FailWhen(const bool* ready)
{
    co_await Until([ready] { return *ready; });
    throw IOException("inner");
}

TEST_F(Routines, AnAwaitedRoutineThrowsIntoItsCallerAndAnUncaughtFailureIsLogged)
{
    const auto outer = [](const bool* ready, int* caught) -> Routine
    {
        try
        {
            co_await FailWhen(ready);
        }
        catch (const IOException&)
        {
            ++*caught;
        }
        co_await FailWhen(ready);
    };
    bool ready = false;
    const RoutineHandle handle = Owner->StartRoutine(outer(&ready, &Steps));
    Game.RunFrames(3);
    EXPECT_TRUE(handle.IsRunning());
    ready = true;
    // One frame is enough for both failures: the second wait finds its condition already true. The
    // first is caught and counted, so just the second is logged.
    Game.RunFrames();
    EXPECT_EQ(Steps, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(Game.TakeErrors(), ElementsAre("IOException: inner"));
}

TEST_F(Routines, AnAwaitedRoutineThatStopsItsRunAndThenFailsIsStillLogged)
{
    const auto giveUp = [](Ref<Probe> owner) -> Routine
    {
        co_await NextFrame();
        // This stops the outer routine as well, so nobody is left to receive the exception thrown
        // next.
        owner->StopAllRoutines();
        throw IOException("gave up");
    };
    const auto outer = [](Routine inner) -> Routine { co_await inner; };
    Owner->StartRoutine(outer(giveUp(Owner)));
    Game.RunFrames(2);
    EXPECT_THAT(Game.TakeErrors(), ElementsAre("IOException: gave up"));
}

TEST_F(Routines, ACallByNameOutlastsDeactivationAndCanBeCancelled)
{
    // An unknown method name fails at the call and not when the time comes. Ring is known because
    // the probe registers it.
    EXPECT_THROW(Owner->CallLater("Knock", 1), ArgumentException);
    Owner->CallLater("Ring", 1);
    Owner->CancelCalls("Ring");
    Owner->CallLater("Ring", 2);
    Owner->GetObject().SetActive(false);
    Game.RunFor(1.5);
    EXPECT_THAT(Game.Seen.Take(), Not(Contains("A.Ring")));
    // By now 2.5 seconds have passed. The call due after 1 second was cancelled, so the one due
    // after 2 is the single entry, although the object is inactive.
    Game.RunFor(1);
    EXPECT_THAT(Game.Seen.Take(), ElementsAre("A.Ring"));
}

} // namespace
} // namespace Vessa
