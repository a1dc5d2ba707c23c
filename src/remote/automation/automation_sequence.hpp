// A scripted run of the application that ends as passed, failed or cancelled. A subclass has an IdAttribute, overrides
// Execute, and is registered with its layer's types. Main thread only.
#pragma once

#include "engine/scene/routine.hpp"
#include "kernel/components/core_base_instantiable.hpp"

namespace Quor
{

class VessaService;

class AutomationSequence : public CoreBaseInstantiable
{
public:
    enum class SequenceStatus
    {
        NotStarted = 0,
        Running = 1,
        Failed = 2,
        Passed = 3,
        Canceled = 4,
    };

    class TimeHelper
    {
    public:
        explicit TimeHelper(AutomationSequence& sequence) : sequence(sequence) {}

        /// Of game time. The wait is noted in the sequence's log.
        Routine WaitForSeconds(float time);

    private:
        AutomationSequence& sequence;
    };

    /// New at each start.
    std::string Key;
    /// The id that it was started with.
    std::string Name;
    std::vector<std::string> Logs;
    SequenceStatus Status = SequenceStatus::NotStarted;

    /// Seconds of game time. The second is 0 until the run has ended.
    float TimeStarted = 0;
    float RunningTime = 0;

    TimeHelper Time{*this};
    RoutineHandle Executor;

    /// Called when the run ends, however it does.
    std::function<void()> OnCompleted;

    std::string StatusText() const;

    /// Starts the run as a routine of the engine's facade. The run keeps the sequence alive.
    virtual void ExecuteSequence();

    /// The body. One that ends has passed, and one that throws has failed. Without one, a run takes a frame.
    virtual Routine Execute();

    /// Called just before the start.
    virtual void Configure() {}

    /// Cancels a run that has not ended yet.
    void TerminateSequence();

    /// Ends the run, and then throws so as to leave the body.
    [[noreturn]] void Fail(const std::string& reason);

    void Success();
    void Log(const Value& message) { Logs.push_back(message.ToString()); }

    static void Describe(Type<AutomationSequence>& type);

private:
    static Routine Run(std::shared_ptr<AutomationSequence> sequence);

    void EndAsFailed(const std::string& reason);
    void EndRun();
    void ReportCompletion() const;

    Ref<VessaService> facade;

    /// Not the same as Status, which a body may set while it runs.
    bool isRunning = false;
};

void Describe(Type<AutomationSequence::SequenceStatus>& type);

} // namespace Quor
