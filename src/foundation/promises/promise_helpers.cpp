#include "foundation/promises/promise_helpers.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Quor::PromiseHelpers
{
namespace
{

/// About thirty years: as good as for ever, and still within the range of the clock.
constexpr float LongestWaitSeconds = 1e9f;

struct Signal
{
    std::mutex Mutex;
    std::condition_variable Changed;
    bool IsSet = false;
};

} // namespace

void WaitFor(const IPromiseInfo& promise, float waitTime)
{
    if (promise.CurState() != PromiseState::Pending || !(waitTime > 0))
        return;

    const auto signal = std::make_shared<Signal>();
    promise.Core()->Observe(
        [signal](const PromiseOutcome&)
        {
            const std::lock_guard lock(signal->Mutex);
            signal->IsSet = true;
            signal->Changed.notify_one();
        });

    const std::chrono::duration<double> limit(std::min(waitTime, LongestWaitSeconds));
    std::unique_lock lock(signal->Mutex);
    signal->Changed.wait_for(lock, limit, [&] { return signal->IsSet; });
}

} // namespace Quor::PromiseHelpers
