/*
 * Checks the scheduler that runs tasks on behalf of an owner, with an interval and an optional end
 * condition. Most tasks append a letter to ran, and RunAfter lets time pass, runs the scheduler
 * once and returns the letters, so a string shows which tasks ran and in what order. The last test
 * covers methods that a component declares as scheduled.
 */
#include "kernel/scheduling/schedule_attribute.hpp"
#include "kernel/scheduling/smart_scheduler.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class Scheduling : public testing::Test
{
protected:
    SmartScheduler::Task Add(char name, float interval = 0, std::function<bool()> endCondition = {})
    {
        return scheduler.AddTask(
            owner, [this, name] { ran += name; }, interval, std::move(endCondition));
    }

    /// The names of the tasks that one run executes, that much later.
    std::string RunAfter(double seconds = 0.125)
    {
        world.RunFor(seconds);
        scheduler.RunTasks();
        return std::exchange(ran, {});
    }

    Testing::TestWorld world;
    // The scheduler does not keep its owners alive; resetting this pointer ends the tasks.
    std::shared_ptr<int> owner = std::make_shared<int>();
    SmartScheduler scheduler;
    std::string ran;
};

TEST_F(Scheduling, ATaskFallsDueAnIntervalOfGameTimeAfterItsLastRun)
{
    int asked = 0;
    Add('a', 0.5f, [&] { return ++asked < 0; });
    EXPECT_EQ(RunAfter(0.4), "");
    EXPECT_EQ(RunAfter(0.4), "a");
    // The run at 0.8 moves the next due time to 0.8 + 0.5 = 1.3, so nothing happens at 1.2;
    // counted from 0.5, it would have run.
    EXPECT_EQ(RunAfter(0.4), "");
    world.GetClock().SetTimeScale(0);
    EXPECT_EQ(RunAfter(2), "");
    // The end condition is asked in each of the four runs, also when the task is not due.
    EXPECT_EQ(asked, 4);
}

TEST_F(Scheduling, OnlyOverdueTasksRunPastTheBudgetAndFailuresTakeNoneOfIt)
{
    scheduler.AddTask(
        owner, [] { throw InvalidOperationException("broken"); }, 0);
    for (const char name : std::string("abcdefghijkl"))
        Add(name);
    // Ten successful tasks fill one run, and k and l wait. After another 0.6 seconds they have
    // waited 1.2 and run on top of the ten.
    EXPECT_EQ(RunAfter(0.6), "abcdefghij");
    EXPECT_EQ(RunAfter(0.6), "abcdefghijkl");
    EXPECT_EQ(RunAfter(0), "");
    // The failing task is tried in the third run too, though no time has passed: a failure does
    // not count as its last run.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(Scheduling, TheLastTaskTakesThePlaceOfOneThatEnds)
{
    Add('a');
    Add('b', 0, [] { return true; });
    Add('c');
    Add('d');
    Add('e', 0, []() -> bool { throw InvalidOperationException("undecided"); });
    // b ends and e moves into its slot; e's condition throws, so it goes too and d moves in, then
    // c follows.
    EXPECT_EQ(RunAfter(), "adc");
    EXPECT_EQ(RunAfter(), "adc");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("undecided")));
}

TEST_F(Scheduling, PausedTasksWaitOutOfReachOfRemoveTask)
{
    const auto a = Add('a');
    const auto b = Add('b');
    const auto other = std::make_shared<int>();
    scheduler.AddTask(
        other, [this] { ran += 'o'; }, 0);

    scheduler.PauseAllByObject(owner);
    scheduler.RemoveTask(a);
    scheduler.RemoveTaskLazily(b);
    EXPECT_EQ(RunAfter(), "o");
    scheduler.ResumeAllByObject(owner);
    // a comes back because RemoveTask did not reach it while paused, but the lazy removal of b
    // held. Resumed tasks go to the end, after o.
    EXPECT_EQ(RunAfter(), "oa");

    scheduler.PauseTaskLazy(a);
    EXPECT_EQ(RunAfter(), "o");
    scheduler.ResumeTaskImmediately(a);
    EXPECT_EQ(RunAfter(), "oa");
}

TEST_F(Scheduling, ARunningTaskMayRemoveItselfWithoutCostingAnotherItsTurn)
{
    SmartScheduler::Task atOnce;
    SmartScheduler::Task lazily;
    atOnce = scheduler.AddTask(
        owner, [&] { scheduler.RemoveTask(atOnce); }, 0);
    lazily = scheduler.AddTask(
        owner,
        [&, captured = std::string(100, 'l')]
        {
            // The closure reads its captured text after this request, so it must live until the
            // task returns.
            scheduler.RemoveTaskLazily(lazily);
            ran += captured.back();
        },
        0);
    scheduler.AddTask(
        owner, [this, count = '0']() mutable { ran += ++count; }, 0);
    EXPECT_EQ(RunAfter(), "l1");
    EXPECT_EQ(RunAfter(), "2");
}

TEST_F(Scheduling, TasksEndWithTheirCallers)
{
    const Ref<SceneObject> object = world.Scenes().CreateObject("Caller");
    // Held weakly so that the scheduler is the sole owner, and expiry shows that the paused task
    // was dropped as well.
    const std::weak_ptr<SmartScheduler::ScheduledTask> paused = scheduler.AddTask(
        object, [] {}, 0);
    scheduler.PauseAllByObject(object);
    scheduler.AddTask(
        object, [this] { ran += 'o'; }, 0);
    Add('s');

    object->DestroyImmediate();
    owner.reset();
    EXPECT_EQ(RunAfter(), "");
    EXPECT_TRUE(paused.expired());
}

struct Metronome : CoreBaseBehaviour
{
    int Beats = 0;

    void Beat() { ++Beats; }
    void Unfit(int /*tempo*/) {}

    static void Describe(Type<Metronome>& type)
    {
        // Unfit breaks both rules, a positive interval and no parameters, and both reports arrive
        // in one error.
        type.Base<CoreBaseBehaviour>()
            .Method("Unfit", &Metronome::Unfit, ScheduleAttribute{-1.5f})
            .Method("Beat", &Metronome::Beat, ScheduleAttribute{0.3f});
    }
};

TEST(DeclaredSchedules, ValidMethodsRunAndTheOthersAreReported)
{
    Testing::KernelWorld world;
    const auto metronome = world.Spawn<Metronome>();
    world.RunFor(1);
    EXPECT_EQ(metronome->Beats, 3);
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("Failed to schedule [Metronome.Unfit]: Can only Schedule if the time interval parameter is "
                            "> 0f (was -001.50)\n"
                            "Failed to schedule [Metronome.Unfit]: Can only Schedule methods with no parameters"));
}

} // namespace
} // namespace Quor
