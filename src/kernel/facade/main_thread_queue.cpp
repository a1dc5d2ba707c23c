#include "kernel/facade/main_thread_queue.hpp"

#include "engine/core/console.hpp"
#include "engine/core/exceptions.hpp"
#include "foundation/promises/settle_with.hpp"

#include <algorithm>

namespace Quor
{

void MainThreadQueue::RunOnMainThread(std::function<void()> action, DropHandler onDropped)
{
    Work work{std::move(action), std::move(onDropped)};
    {
        const std::lock_guard lock(mutex);
        if (!isClosed)
        {
            (drainingThread == std::this_thread::get_id() ? draining : waiting).push_back(std::move(work));
            return;
        }
    }
    Drop(work);
}

IPromise<> MainThreadQueue::RunOnMainThreadAsPromise(std::function<void()> action)
{
    if (!action)
        action = [] {};
    Promise<> promise;
    RunOnMainThread([promise, action = std::move(action)] { PromiseHelpers::SettleWith(promise, std::cref(action)); },
                    [promise](const std::exception_ptr& reason) { promise.Reject(reason); });
    return promise;
}

void MainThreadQueue::Drain()
{
    {
        const std::lock_guard lock(mutex);
        std::ranges::move(waiting, std::back_inserter(draining));
        waiting.clear();
        drainingThread = std::this_thread::get_id();
    }
    while (const std::optional<Work> work = NextOfDrain())
    {
        if (work->Action)
            Log::Guard(work->Action);
    }
}

std::optional<MainThreadQueue::Work> MainThreadQueue::NextOfDrain()
{
    const std::lock_guard lock(mutex);
    if (draining.empty())
    {
        drainingThread = {};
        return std::nullopt;
    }
    Work work = std::move(draining.front());
    draining.pop_front();
    return work;
}

void MainThreadQueue::Close()
{
    std::deque<Work> dropped;
    {
        const std::lock_guard lock(mutex);
        isClosed = true;
        dropped.swap(draining);
        std::ranges::move(waiting, std::back_inserter(dropped));
        waiting.clear();
    }
    std::ranges::for_each(dropped, Drop);
}

void MainThreadQueue::Drop(const Work& work)
{
    if (!work.OnDropped)
        return;
    const InvalidOperationException reason("The scene ended before the main thread got to this work");
    Log::Guard([&] { work.OnDropped(std::make_exception_ptr(reason)); });
}

} // namespace Quor
