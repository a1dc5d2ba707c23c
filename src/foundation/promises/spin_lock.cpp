#include "foundation/promises/spin_lock.hpp"

#include <chrono>
#include <thread>

namespace Quor
{

void SpinLock::WaitAndLock()
{
    // Yielding alone could starve a holder of lower priority, so a longer wait sleeps.
    constexpr int yieldsBeforeSleeping = 16;
    constexpr std::chrono::microseconds nap(50);

    for (int yieldsLeft = yieldsBeforeSleeping; isTaken.exchange(true, std::memory_order_acquire);)
    {
        if (yieldsLeft == 0)
            std::this_thread::sleep_for(nap);
        else
        {
            --yieldsLeft;
            std::this_thread::yield();
        }
    }
}

} // namespace Quor
