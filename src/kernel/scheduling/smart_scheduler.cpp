/*
 * Keeps live tasks in one list and paused ones in another, and walks the live list once per run.
 * Each task is shared between its list and whoever added it, so the lazy operations only change a
 * field, and the next run that reaches the task acts on it. The order of a list carries no
 * meaning, because removal during a walk fills the gap with the last task. The cursor is a member
 * so that RemoveTask can correct it while a run is under way.
 */
#include "kernel/scheduling/smart_scheduler.hpp"

#include "engine/scene/world.hpp"

#include <algorithm>

namespace Quor
{
namespace
{

using Task = SmartScheduler::Task;

float Now()
{
    return static_cast<float>(World::Current().GetClock().Time());
}

/// The scheduler calls copies, because a task may clear its own fields; this makes the copies share their captures.
template <class Result>
std::function<Result()> Shared(std::function<Result()> function)
{
    // An empty function must stay empty: a wrapper around it would pass the tests in HasEnded and
    // throw when called.
    if (!function)
        return nullptr;
    return [shared = std::make_shared<std::function<Result()>>(std::move(function))] { return (*shared)(); };
}

Task TakeAndFillWithLast(std::vector<Task>& list, std::size_t index)
{
    // Taking index 0 from A, B, C returns A and leaves C, B. No other task moves.
    std::swap(list[index], list.back());
    Task taken = std::move(list.back());
    list.pop_back();
    return taken;
}

void MoveAll(std::vector<Task>& from, std::vector<Task>& to, const SmartScheduler::Predicate& predicate, bool pauses)
{
    for (std::size_t index = 0; index < from.size();)
    {
        // After a move the index stays, because another task now stands there.
        if (predicate(*from[index]))
            to.emplace_back(TakeAndFillWithLast(from, index))->IsPaused = pauses;
        else
            ++index;
    }
}

bool HasEnded(const SmartScheduler::ScheduledTask& task)
{
    if (!task.Caller || !task.Action)
        return true;
    if (!task.EndCondition)
        return false;
    // Stays true if the condition throws, which ends the task.
    bool ended = true;
    Log::Guard([&, condition = task.EndCondition] { ended = condition(); });
    // The condition itself may have cleared the action or destroyed the caller, so both are looked
    // at again.
    return ended || !task.Caller || !task.Action;
}

} // namespace

Task SmartScheduler::AddTask(TaskCaller caller, std::function<void()> action, float timeInterval,
                             std::function<bool()> endCondition)
{
    return tasks.emplace_back(std::make_shared<ScheduledTask>(ScheduledTask{
        .Action = Shared(std::move(action)),
        .EndCondition = Shared(std::move(endCondition)),
        .RepeatInterval = timeInterval,
        .LastExecutionTime = Now(),
        .Caller = std::move(caller),
    }));
}

void SmartScheduler::RunTasks()
{
    // A component pauses its tasks on its way to being destroyed, and nothing would ever resume them.
    std::erase_if(pausedTasks, [](const Task& task) { return !task->Caller; });

    const float now = Now();
    int runs = 0;
    for (cursor = 0; cursor < tasks.size();)
    {
        // A copy of the pointer, because the callbacks below may remove the task or make the list
        // reallocate.
        const Task task = tasks[cursor];
        const auto caller = task->Caller.Hold();
        const bool ended = HasEnded(*task);
        if (cursor >= tasks.size() || tasks[cursor] != task)
            continue; // The end condition has moved or removed it.

        if (ended)
            TakeAndFillWithLast(tasks, cursor);
        else if (task->IsPaused)
            pausedTasks.push_back(TakeAndFillWithLast(tasks, cursor));
        else
        {
            // Advances before the action runs, so that a task removing itself is already behind
            // the cursor and RemoveTask steps it back onto the next one.
            ++cursor;
            const float waited = now - task->LastExecutionTime;
            // With an interval of 2 seconds, a task that has waited 2.5 runs only while fewer than
            // 10 have run in this call; one that has waited 3.5 runs regardless.
            const bool mayRun = runs < SchedulerConfig::MaxTasksPerFrame ||
                                waited > task->RepeatInterval + SchedulerConfig::MaxWaitingTime;
            if (waited > task->RepeatInterval && mayRun && Log::Guard(std::function(task->Action)))
            {
                task->LastExecutionTime = Now();
                ++runs;
            }
        }
    }
}

void SmartScheduler::RemoveTask(const Task& task)
{
    const auto found = std::ranges::find(tasks, task);
    if (found == tasks.end())
        return;
    // Erasing shifts the later tasks down by one; without this step the run would skip one.
    if (static_cast<std::size_t>(found - tasks.begin()) < cursor)
        --cursor;
    tasks.erase(found);
}

void SmartScheduler::RemoveTaskLazily(const Task& task)
{
    // Without an action the task counts as ended when a run next reaches it.
    if (task)
        task->Action = nullptr;
}

void SmartScheduler::PauseTaskLazy(const Task& task)
{
    if (task)
        task->IsPaused = true;
}

void SmartScheduler::ResumeTaskImmediately(const Task& task)
{
    if (!task)
        return;
    if (const auto found = std::ranges::find(pausedTasks, task); found != pausedTasks.end())
        pausedTasks.erase(found);
    tasks.push_back(task);
    task->IsPaused = false;
}

void SmartScheduler::PauseAll(const Predicate& predicate)
{
    MoveAll(tasks, pausedTasks, predicate, true);
}

void SmartScheduler::ResumeAll(const Predicate& predicate)
{
    MoveAll(pausedTasks, tasks, predicate, false);
}

void SmartScheduler::PauseAllByObject(const TaskCaller& caller)
{
    PauseAll([&](const ScheduledTask& task) { return task.Caller == caller; });
}

void SmartScheduler::ResumeAllByObject(const TaskCaller& caller)
{
    ResumeAll([&](const ScheduledTask& task) { return task.Caller == caller; });
}

} // namespace Quor
