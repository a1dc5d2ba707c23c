/*
 * Checks the parts of the core that call foreign code: console listeners, pool work and event
 * listeners. Each may throw, unsubscribe, or destroy what is calling it, and the caller has to
 * carry on. Exceptions from pool work and event listeners end up in the log, where the tests read
 * them back through TestWorld.
 */
#include "engine/core/thread_pool.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

#include <latch>

namespace Vessa
{
namespace
{

using ::testing::ElementsAre;

TEST(Console, MarkupBecomesColourOnATerminalAndNothingInAPipe)
{
    // Only the colour tag is markup; the unknown tag b stays as text. On a terminal FF0080 becomes
    // 255;0;128 and the alpha is left out.
    const char* line = "[<color=#FF0080FF>tag</color>]: a <b> c";
    EXPECT_EQ(Console::RenderMarkup(line, false), "[tag]: a <b> c");
    EXPECT_EQ(Console::RenderMarkup(line, true), "[\x1b[38;2;255;0;128mtag\x1b[0m]: a <b> c");
    EXPECT_EQ(Console::RenderMarkup("<color=never closed", false), "<color=never closed");
}

TEST(Console, AListenerMayLogAndUnsubscribe)
{
    Console console(false);
    std::vector<std::string> heard;
    // Declared before the call to Subscribe so that the listener can capture it and end it from
    // inside.
    Console::Subscription subscription;
    subscription = console.Subscribe(
        [&](const LogLine& line)
        {
            // Ending the subscription first keeps the echo below from calling this listener again.
            subscription.reset();
            heard.push_back(line.Message);
            Log::Message("an echo");
        });
    Log::Exception(std::make_exception_ptr(ArgumentException("too big")));
    Log::Warning("unheard");
    EXPECT_THAT(heard, ElementsAre("ArgumentException: too big"));
}

TEST(ConsoleThreads, EveryLineArrivesAndAnEndedSubscriptionIsNeverCalled)
{
    Testing::TestWorld world;
    for (int writer = 0; writer < 4; ++writer)
    {
        world.Threads().Run(
            []
            {
                for (int line = 0; line < 200; ++line)
                    Log::Warning("line");
            });
    }
    for (int round = 0; round < 200; ++round)
    {
        // count is declared first and so destroyed last. A call arriving after the subscription
        // has ended would go through a pointer already cleared.
        const auto count = std::make_unique<int>();
        const auto subscription = world.GetConsole().Subscribe([&count](const LogLine&) { ++*count; });
    }
    world.Threads().WaitUntilIdle();
    EXPECT_EQ(world.Logged(LogType::Warning).size(), 800U);
}

TEST(ThreadPoolThreads, BlockedWorkDoesNotHoldUpOtherWorkAndJoinFinishesAll)
{
    Testing::TestWorld world;
    // Each task blocks until twelve have arrived. A pool that ran fewer than twelve at once would
    // hang here.
    std::latch together(12);
    std::atomic<int> finished = 0;
    ThreadPool pool;
    // The exception is logged and must cost the pool neither its thread nor the later work.
    pool.Run([] { throw IOException("disk full"); });
    for (int i = 0; i < 12; ++i)
    {
        pool.Run(
            [&]
            {
                together.arrive_and_wait();
                ++finished;
            });
    }
    pool.Join();
    EXPECT_EQ(finished, 12);
    EXPECT_THAT(world.TakeErrors(), ElementsAre("IOException: disk full"));
}

TEST(Event, SurvivesWhateverItsListenersDo)
{
    Testing::TestWorld world;
    SceneObject& owner = world.Scenes().CreateObject("Owner");
    auto event = std::make_unique<Event<int>>();
    std::string calls;
    ListenerId removed = 0;

    // Changes the list while it is being walked: the second listener is removed, the third loses
    // its owner, and a new one is added. None of the three may be called in this round.
    event->Add([&](int)
               { event->Remove(removed), owner.DestroyImmediate(), event->Add([&](int) { calls += "new "; }); });
    removed = event->Add([&](int) { calls += "removed "; });
    event->Add(owner, [&](int) { calls += "orphan "; });
    event->Add([](int) { throw Exception("broken"); });
    // Destroys the event in the middle of Raise. This listener still finishes and appends the 7,
    // but the one after it is not reached.
    event->Add([&](int number) { event.reset(), calls += std::to_string(number); });
    event->Add([&](int) { calls += "after the end "; });
    event->Raise(7);

    EXPECT_EQ(calls, "7");
    EXPECT_THAT(world.TakeErrors(), ElementsAre("Exception: broken"));
}

} // namespace
} // namespace Vessa
