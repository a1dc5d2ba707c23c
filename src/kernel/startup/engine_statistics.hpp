// Counters that run for the life of the application, across all its kernels. The analyzer samples them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace Quor
{

class EngineStatistics
{
public:
    /// Those of the current world.
    static EngineStatistics& Current();

    /// Members that the injector has been asked to fill.
    std::atomic<std::int64_t> InjectionsCount = 0;
    /// In seconds, while injections are monitored.
    std::atomic<double> InjectionsTime = 0;
    std::atomic<float> Framerate = 0;

    std::string Dump() const;
};

} // namespace Quor
