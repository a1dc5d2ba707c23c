// Runs work off the main thread. Threads are made as work needs them, because much of it waits on files and sockets.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace Vessa
{

class ThreadPool
{
public:
    static constexpr std::size_t MaxThreads = 32;

    ThreadPool();
    ~ThreadPool();

    /// From any thread. An exception from the work is logged. Work queued after Join runs at once, on the caller.
    void Run(std::function<void()> work);

    /// Blocks until no work is queued or running.
    void WaitUntilIdle();

    /// Set when the application quits. Work that can take long watches it, so that it never holds up the exit.
    std::stop_token StopToken() const;
    void RequestStop();

    /// Requests the stop, finishes what is queued and ends the threads.
    void Join();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Vessa
