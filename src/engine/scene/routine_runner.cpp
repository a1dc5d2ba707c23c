/*
 * Keeps each started routine as a run with a stack of coroutine handles, of which the innermost is
 * resumed. Start takes a routine up to its first wait; after that ResumeDue picks up timed and
 * conditional waits, and ResumeEndOfFrame those for the end of the frame. Runs that have ended
 * stay in the list until Sweep takes them out.
 */
#include "engine/scene/routine_runner.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/console.hpp"
#include "engine/core/exceptions.hpp"
#include "engine/scene/lifecycle.hpp"

#include <algorithm>

namespace Vessa
{

RoutineRun::RoutineRun(Component& owner, Routine routine, std::string callName)
    : Root(std::move(routine)),
      Time(owner.GetClock()),
      Owner(owner),
      Epoch(owner.routineEpoch),
      CallName(std::move(callName))
{
    Enter(Root);
}

bool RoutineRun::IsLive() const
{
    // A new epoch on the owner ends its plain runs, while a run with a call name lives on.
    return !IsStopped && Owner && (Owner->routineEpoch == Epoch || !CallName.empty());
}

Routine::Handle RoutineRun::Enter(const Routine& routine)
{
    if (!routine.handle || routine.handle.promise().Run)
        throw InvalidOperationException("A routine can be run only once");
    routine.handle.promise().Run = this;
    return Stack.emplace_back(routine.handle);
}

void RoutineRun::BeginWait(const Wait& wait)
{
    IsWaiting = true;
    Waiting = wait;
    WaitFrame = Time.FrameCount();
    // Seconds(2) begun at game time 10 is due at 12 less the tolerance, so a clock that rounds to
    // just under 12 still counts.
    DueTime = (wait.For == Wait::Kind::RealTime ? Time.RealTime() : Time.Time()) + wait.Duration - Clock::Tolerance;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, std::string callName)
{
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine), std::move(callName));
    runs.push_back(run);
    Resume(*run);
    return RoutineHandle(run);
}

void RoutineRunner::CancelCalls(const Component& owner, std::string_view callName)
{
    for (const auto& run : runs)
    {
        if (run->Owner == &owner && !run->CallName.empty() && run->CallName == callName)
            run->IsStopped = true;
    }
}

void RoutineRunner::Resume(RoutineRun& run)
{
    const Lifecycle::Busy busy(lifecycle);
    run.IsWaiting = false;
    while (!run.IsWaiting && run.IsLive())
    {
        const Routine::Handle current = run.Stack.back();
        current.resume();
        // Not done means that it either began a wait, which ends the loop, or entered an inner
        // routine, which is now on top and is resumed next.
        if (!current.done())
            continue;
        // This drops just the handle; the coroutine frame belongs to a Routine, so its promise can
        // still be read below.
        run.Stack.pop_back();
        if (run.Stack.empty())
            run.IsStopped = true;
        // In a run that has stopped, no outer routine will be resumed to take the failure.
        if (!run.IsLive() && current.promise().Failure)
            Log::Exception(current.promise().Failure);
    }
}

bool RoutineRunner::IsDue(const RoutineRun& run)
{
    if (run.WaitFrame == run.Time.FrameCount())
        return false;
    switch (run.Waiting.For)
    {
    case Wait::Kind::GameTime:
        return run.Time.Time() >= run.DueTime;
    case Wait::Kind::RealTime:
        return run.Time.RealTime() >= run.DueTime;
    case Wait::Kind::Condition:
        return run.Waiting.Condition();
    case Wait::Kind::EndOfFrame:
        break;
    }
    return false;
}

void RoutineRunner::ResumeDue()
{
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
    {
        // Resuming may start further routines and make the list reallocate; the run itself is on
        // the heap and stays put.
        RoutineRun& run = *runs[i];
        bool due = false;
        // A condition that throws ends its run, or it would be asked again in the next frame.
        if (run.IsLive() && !Log::Guard([&] { due = IsDue(run); }))
            run.IsStopped = true;
        if (due)
            Resume(run);
    }
}

void RoutineRunner::ResumeEndOfFrame()
{
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
    {
        if (runs[i]->Waiting.For == Wait::Kind::EndOfFrame)
            Resume(*runs[i]);
    }
}

void RoutineRunner::Sweep()
{
    // Freed only once the list is whole again: the destructors of a routine's locals may start another.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    for (auto& run : runs)
    {
        if (!run->IsLive())
            ended.push_back(std::move(run));
    }
    std::erase(runs, nullptr);
}

} // namespace Vessa
