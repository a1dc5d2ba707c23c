/*
 * Keeps a list of waits, each a predicate with its own promise and starting point, and tests them
 * all on every update. WaitFor and WaitWhile only wrap their condition for WaitUntil, which tests
 * nothing itself, so even a wait of zero seconds stays pending until the next Update.
 */
#include "foundation/promises/promise_timer.hpp"

#include <algorithm>

namespace Quor
{

struct PromiseTimer::PredicateWait
{
    Predicate IsOver;
    double TimeStarted = 0;
    std::int64_t FrameStarted = 0;
    TimeData Time;
    Promise<> Pending;

    bool IsWaiting() const { return Pending.CurState() == PromiseState::Pending; }

    void Test(double time, std::int64_t frame)
    {
        const auto elapsed = static_cast<float>(time - TimeStarted);
        // The right side still reads the previous elapsed time. A wait begun at 10 and updated at
        // 10.5 and 11.25 sees 0.5 and then 1.25 elapsed, with deltas of 0.5 and 0.75.
        Time = {elapsed, elapsed - Time.elapsedTime, static_cast<int>(frame - FrameStarted)};
        try
        {
            // The predicate may have cancelled its own wait, hence TrySettle.
            if (IsOver(Time))
                Pending.Core()->TrySettle({});
        }
        catch (...)
        {
            Pending.Core()->TrySettle(PromiseOutcome::Failure(std::current_exception()));
        }
    }
};

IPromise<> PromiseTimer::WaitFor(float seconds)
{
    return WaitUntil([seconds](const TimeData& time) { return time.elapsedTime >= seconds; });
}

IPromise<> PromiseTimer::WaitUntil(Predicate predicate)
{
    waiting.push_back(std::make_shared<PredicateWait>(PredicateWait{std::move(predicate), curTime, curFrame}));
    return waiting.back()->Pending;
}

IPromise<> PromiseTimer::WaitWhile(Predicate predicate)
{
    return WaitUntil([predicate = std::move(predicate)](const TimeData& time) { return !predicate(time); });
}

void PromiseTimer::Update(float deltaTime)
{
    const double time = curTime += deltaTime;
    const std::int64_t frame = ++curFrame;
    std::erase_if(waiting, [](const auto& wait) { return !wait->IsWaiting(); });

    // From here on nothing touches the timer, which a callback may destroy together with its waits.
    const std::vector<std::weak_ptr<PredicateWait>> due(waiting.begin(), waiting.end());
    for (const auto& weak : due)
    {
        // An earlier callback may have cancelled this wait or destroyed it. The locked pointer
        // keeps it alive through its own test.
        if (const auto wait = weak.lock(); wait && wait->IsWaiting())
            wait->Test(time, frame);
    }
}

bool PromiseTimer::Cancel(const IPromise<>& promise)
{
    const auto found =
        std::ranges::find_if(waiting, [&](const auto& wait) { return wait->Pending == promise && wait->IsWaiting(); });
    if (found == waiting.end())
        return false;

    // The promise is copied and its wait erased before the rejection, whose callbacks may change
    // the list or destroy the timer.
    const Promise<> cancelled = (*found)->Pending;
    waiting.erase(found);
    cancelled.Reject(PromiseCancelledException("Promise was cancelled by user."));
    return true;
}

} // namespace Quor
