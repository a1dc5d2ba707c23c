// Repeats tasks at intervals of game time, spreading them over frames when many fall due together. Main thread only.
// A task ends with its caller, and a running task may use every operation here.
#pragma once

#include "kernel/scheduling/task_caller.hpp"

#include <functional>
#include <vector>

namespace Quor
{

class SmartScheduler
{
public:
    /// Its owner may change the fields; a change holds from the next run.
    struct ScheduledTask
    {
        /// Without one the task is dropped.
        std::function<void()> Action;
        /// Asked at every run, due or not. True ends the task, and so does an exception.
        std::function<bool()> EndCondition;
        float RepeatInterval = 0;
        float LastExecutionTime = 0;
        TaskCaller Caller;
        bool IsPaused = false;
    };

    struct SchedulerConfig
    {
        static constexpr int MaxTasksPerFrame = 10;
        /// Seconds past its interval after which a task runs whatever the budget.
        static constexpr float MaxWaitingTime = 1;
        static constexpr int TimeoutCount = 0;
        static constexpr float AdaptiveTimeframe = 10;
    };

    using Task = std::shared_ptr<ScheduledTask>;
    using Predicate = std::function<bool(const ScheduledTask&)>;

    /// The task first falls due one interval from now.
    Task AddTask(TaskCaller caller, std::function<void()> action, float timeInterval,
                 std::function<bool()> endCondition = {});

    /// A task that throws is logged, stays due and takes nothing from the budget.
    void RunTasks();

    /// Does not find a paused task.
    void RemoveTask(const Task& task);
    void RemoveTaskLazily(const Task& task);
    void PauseTaskLazy(const Task& task);
    void ResumeTaskImmediately(const Task& task);

    void PauseAll(const Predicate& predicate);
    void ResumeAll(const Predicate& predicate);
    void PauseAllByObject(const TaskCaller& caller);
    void ResumeAllByObject(const TaskCaller& caller);

private:
    std::vector<Task> tasks;
    std::vector<Task> pausedTasks;
    /// The place in `tasks` that the run looks at next.
    std::size_t cursor = 0;
};

} // namespace Quor
