// The component's delayed actions and waits.
#include "foundation/promises/promise_exceptions.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Quor
{
namespace
{

// Both parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
Routine RunAfter(Wait wait, std::function<void()> action)
{
    co_await wait;
    if (action)
        action();
}

Routine ResolveWhen(Ref<const Object> owner, std::function<bool()> predicate, Promise<> promise)
{
    // The owner is checked before each call, so the predicate doesn't run once its owner is gone.
    // A predicate that first holds on its third call resolves after two frames.
    while (predicate && owner && !predicate())
        co_await NextFrame();

    // The predicate itself may have destroyed its owner.
    if (predicate && owner)
        promise.Resolve();
    else
    {
        promise.Reject(std::make_exception_ptr(PromiseCancelledException(
            "The predicate became null and it's invalid. Therefore the WaitFor promise was canceled")));
    }
}

} // namespace

RoutineHandle CoreBaseBehaviour::Invoke(std::function<void()> action, float time, bool realtime)
{
    if (!IsAlive() || !IsActiveAndEnabled())
        return {};
    return StartRoutine(RunAfter(realtime ? RealSeconds(time) : Seconds(time), std::move(action)));
}

Promise<> CoreBaseBehaviour::WaitFor(float time)
{
    Promise<> promise;
    // Goes through Invoke, so on an inactive or disabled component no routine starts and the
    // promise stays pending.
    Invoke([promise] { promise.Resolve(); }, time);
    return promise;
}

Promise<> CoreBaseBehaviour::WaitFor(Wait instruction)
{
    Promise<> promise;
    // Starts the routine directly, without the check for an active component that Invoke makes.
    StartRoutine(RunAfter(std::move(instruction), [promise] { promise.Resolve(); }));
    return promise;
}

Promise<> CoreBaseBehaviour::WaitForNextFrame()
{
    return WaitFor(NextFrame());
}

Promise<> CoreBaseBehaviour::WaitFor(Ref<const Object> owner, std::function<bool()> predicate)
{
    Promise<> promise;
    StartRoutine(ResolveWhen(std::move(owner), std::move(predicate), promise));
    return promise;
}

} // namespace Quor
