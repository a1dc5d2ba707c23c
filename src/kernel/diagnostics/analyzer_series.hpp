// A quantity that the analyzer samples at an interval, with its latest samples. Main thread only.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/types/value.hpp"
#include "foundation/collections/circular_array.hpp"

namespace Quor
{

struct AnalyzerSeries
{
    using Sampler = std::function<void(AnalyzerSeries&)>;

    AnalyzerSeries(std::string name, int size, float interval, Sampler processor)
        : Name(std::move(name)), UpdateInterval(interval), Series(size), Processor(std::move(processor))
    {
    }

    std::string Name;
    bool Enabled = true;
    /// Seconds of game time; zero or less means every sampling tick.
    float UpdateInterval;
    float LastExecutionTime = 0;
    CircularArray<float> Series;
    /// Takes one sample and pushes it into the series.
    Sampler Processor;

    /// For a processor that needs to remember something between samples.
    OrderedMap<std::string, Value> Context;
    bool IsInitialized = false;
};

} // namespace Quor
