// The road from any thread to the main thread. A thread holds it by shared pointer, so it stays usable when the
// facade that drains it ends with its scene. No lock is held while an action runs.
#pragma once

#include "foundation/promises/promise.hpp"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Quor
{

class MainThreadQueue
{
public:
    using DropHandler = std::function<void(const std::exception_ptr& reason)>;

    /// Exactly one of the two runs: the action at the next drain, or `onDropped` when the queue closes first. On a
    /// queue that is closed already, `onDropped` runs at once, on the caller's thread.
    void RunOnMainThread(std::function<void()> action, DropHandler onDropped = {});

    /// Rejected with the action's exception, which is then not logged, or because the queue has closed.
    IPromise<> RunOnMainThreadAsPromise(std::function<void()> action);

    /// Runs what is queued, logging each failure. What those actions queue runs in the same drain; what other threads
    /// queue meanwhile waits for the next one.
    void Drain();

    /// Drops what is queued, and everything that comes later.
    void Close();

private:
    struct Work
    {
        std::function<void()> Action;
        DropHandler OnDropped;
    };

    static void Drop(const Work& work);
    std::optional<Work> NextOfDrain();

    std::mutex mutex;
    std::deque<Work> waiting;
    std::deque<Work> draining;
    std::thread::id drainingThread;
    bool isClosed = false;
};

} // namespace Quor
