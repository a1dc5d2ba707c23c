/*
 * Builds the waits a routine can ask for and ties each co_await to the run that drives it: a wait
 * is recorded in the run, an inner routine is put on its stack.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/routine_runner.hpp"

namespace Vessa
{

Wait Seconds(double seconds)
{
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(double seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

Wait NextFrame()
{
    // Even a wait of no length is not due in the frame that began it.
    return RealSeconds(0);
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const
{
    const auto live = run.lock();
    return live && live->IsLive();
}

void RoutineHandle::Stop() const
{
    if (const auto live = run.lock())
        live->IsStopped = true;
}

void Routine::Awaiter::await_resume() const
{
    // The inner failure is rethrown inside the outer routine, which may catch it.
    if (Inner && Inner.promise().Failure)
        std::rethrow_exception(Inner.promise().Failure);
}

Routine::Awaiter Routine::promise_type::await_transform(const Wait& wait)
{
    if (Run->IsLive() && wait.For == Wait::Kind::Condition && wait.Condition())
        return {.IsReady = true};
    Run->BeginWait(wait);
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(const Routine& inner)
{
    return {.Inner = Run->Enter(inner)};
}

} // namespace Vessa
