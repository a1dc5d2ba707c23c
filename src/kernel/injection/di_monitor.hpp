// Times the injector, and publishes what was injected into what as a flowchart among the analyzer's values. Any thread
// may inject, and the monitor's lock is held for its own records only.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace Quor
{

class DIMonitor
{
public:
    struct InjectionRecord
    {
        /// The simple names of the injected object's class and of the member's declared type.
        std::string Container;
        std::string Class;
        int Count = 0;
    };

    /// There is one stopwatch: an injection inside another restarts it.
    void StartProfiling();
    void StopProfiling();

    void InsertInjection(InjectionRecord record);

private:
    std::mutex mutex;
    std::vector<InjectionRecord> injectionRecords;
    std::chrono::steady_clock::time_point startedAt;
};

} // namespace Quor
