#include "remote/automation/automation_sequence.hpp"

#include "engine/engine.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "kernel/startup/core_engine.hpp"

#include <fmt/format.h>

namespace Quor
{

Routine AutomationSequence::TimeHelper::WaitForSeconds(float time)
{
    sequence.Log(fmt::format("Waiting for {} seconds.", time));
    co_await Seconds(time);
}

std::string AutomationSequence::StatusText() const
{
    return Value(Status).ToString();
}

void AutomationSequence::ExecuteSequence()
{
    facade = Engine()->Vessa;
    Executor = facade->StartRoutine(Run(std::static_pointer_cast<AutomationSequence>(shared_from_this())));

    // A run that ended in its first step had no handle yet to be stopped by.
    if (!isRunning)
        Executor.Stop();
}

Routine AutomationSequence::Execute()
{
    co_await NextFrame();
}

void AutomationSequence::TerminateSequence()
{
    if (isRunning)
    {
        Log("Sequence cancelled");
        Status = SequenceStatus::Canceled;
        EndRun();
    }
    ReportCompletion();
}

void AutomationSequence::Fail(const std::string& reason)
{
    EndAsFailed(reason);
    throw Exception("Sequence failed");
}

void AutomationSequence::Success()
{
    Log("Sequence completed successfully");
    Status = SequenceStatus::Passed;
}

void AutomationSequence::Describe(Type<AutomationSequence>& type)
{
    type.Base<CoreBaseInstantiable>()
        .Field("Logs", &AutomationSequence::Logs)
        .Field("Key", &AutomationSequence::Key)
        .Field("Name", &AutomationSequence::Name)
        .Field("Status", &AutomationSequence::Status)
        .Property("StatusText", &AutomationSequence::StatusText, nullptr)
        .Field("TimeStarted", &AutomationSequence::TimeStarted)
        .Field("RunningTime", &AutomationSequence::RunningTime);
}

Routine AutomationSequence::Run(std::shared_ptr<AutomationSequence> sequence)
{
    sequence->isRunning = true;
    sequence->Status = SequenceStatus::Running;
    sequence->TimeStarted = sequence->facade->Time;
    try
    {
        co_await sequence->Execute();
    }
    catch (...)
    {
        if (sequence->isRunning)
            sequence->EndAsFailed(MessageOf(std::current_exception()));
        throw;
    }

    if (!sequence->isRunning)
        co_return;
    sequence->EndRun();
    sequence->ReportCompletion();
    sequence->Success();
}

void AutomationSequence::EndAsFailed(const std::string& reason)
{
    if (Status != SequenceStatus::NotStarted)
        Log("Sequence failed: " + reason);
    Status = SequenceStatus::Failed;
    if (isRunning)
        EndRun();
    ReportCompletion();
}

void AutomationSequence::EndRun()
{
    isRunning = false;
    Executor.Stop();
    if (facade)
        RunningTime = facade->Time - TimeStarted;
}

void AutomationSequence::ReportCompletion() const
{
    // A copy, because the action may replace itself.
    if (const auto action = OnCompleted)
        action();
}

void Describe(Type<AutomationSequence::SequenceStatus>& type)
{
    using enum AutomationSequence::SequenceStatus;
    type.Enumerator("NotStarted", NotStarted)
        .Enumerator("Running", Running)
        .Enumerator("Failed", Failed)
        .Enumerator("Passed", Passed)
        .Enumerator("Canceled", Canceled);
}

} // namespace Quor
