/*
 * Queues work under one mutex and runs it on threads that are added as the load grows. Run queues
 * a piece and wakes at most one sleeper; each worker that takes a piece wakes the next before it
 * starts. Join closes the queue, lets the workers drain it and then waits for them.
 */
#include "engine/core/thread_pool.hpp"

#include "engine/core/console.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Vessa
{

struct ThreadPool::State
{
    std::mutex Mutex;
    std::condition_variable WorkArrived;
    std::condition_variable WentIdle;
    std::deque<std::function<void()>> Queue;
    std::vector<std::thread> Threads;
    // Pieces queued or running. WaitUntilIdle waits for zero, so work that calls it would wait for
    // itself.
    std::size_t Unfinished = 0;
    std::size_t Sleeping = 0;
    // Set from the notification until a sleeper has woken, so that pieces queued in between do not
    // wake more threads.
    bool OneIsWaking = false;
    bool Joining = false;
    std::stop_source Stop;

    /// Threads wake one at a time, each the next while work is left. A burst of short work thus wakes only a few, and
    /// yet no work waits behind work that blocks.
    void UnlockAndWakeOne(std::unique_lock<std::mutex>& lock)
    {
        const bool wakes = !Queue.empty() && Sleeping > 0 && !std::exchange(OneIsWaking, true);
        lock.unlock();
        if (wakes)
            WorkArrived.notify_one();
    }

    void Work()
    {
        std::unique_lock lock(Mutex);
        while (true)
        {
            while (!Joining && Queue.empty())
            {
                ++Sleeping;
                WorkArrived.wait(lock);
                --Sleeping;
                OneIsWaking = false;
            }
            // Reached with an empty queue only when joining, so whatever was queued before Join
            // still runs.
            if (Queue.empty())
                return;
            auto work = std::move(Queue.front());
            Queue.pop_front();

            UnlockAndWakeOne(lock);
            Log::Guard(work);
            // Destroys what the work captured outside the lock, and before the work counts as
            // finished.
            work = nullptr;
            lock.lock();

            if (--Unfinished == 0)
                WentIdle.notify_all();
        }
    }
};

ThreadPool::ThreadPool() : state(std::make_unique<State>()) {}

ThreadPool::~ThreadPool()
{
    Join();
}

void ThreadPool::Run(std::function<void()> work)
{
    std::unique_lock lock(state->Mutex);
    if (state->Joining)
    {
        // Unlocked first, because the work may itself call Run.
        lock.unlock();
        Log::Guard(work);
        return;
    }
    // Adds a thread only when there are at least as many unfinished pieces as threads: with two
    // threads, one piece adds none and two add a third. The new thread cannot look at the queue
    // until this lock is released.
    if (state->Unfinished >= state->Threads.size() && state->Threads.size() < MaxThreads)
        state->Threads.emplace_back(&State::Work, state.get());
    state->Queue.push_back(std::move(work));
    ++state->Unfinished;
    state->UnlockAndWakeOne(lock);
}

void ThreadPool::WaitUntilIdle()
{
    std::unique_lock lock(state->Mutex);
    state->WentIdle.wait(lock, [this] { return state->Unfinished == 0; });
}

std::stop_token ThreadPool::StopToken() const
{
    return state->Stop.get_token();
}

void ThreadPool::RequestStop()
{
    state->Stop.request_stop();
}

void ThreadPool::Join()
{
    RequestStop();
    std::unique_lock lock(state->Mutex);
    state->Joining = true;
    // Taking the threads out makes a second call, such as the destructor's, find none to join. The
    // lock must go before the joins, since the workers need it to finish. A pool thread must not
    // call this, as it would join itself.
    auto threads = std::exchange(state->Threads, {});
    lock.unlock();

    state->WorkArrived.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace Vessa
