// A lock for sections of a few instructions that are hardly ever contended. Taking and releasing it costs one atomic
// exchange, less than half of what a mutex does.
#pragma once

#include <atomic>

namespace Quor
{

class SpinLock
{
public:
    void lock()
    {
        if (isTaken.exchange(true, std::memory_order_acquire))
            WaitAndLock();
    }

    void unlock() { isTaken.store(false, std::memory_order_release); }

private:
    void WaitAndLock();

    std::atomic<bool> isTaken = false;
};

} // namespace Quor
