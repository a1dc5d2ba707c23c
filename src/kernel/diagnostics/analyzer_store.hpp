// The analyzer's values, series and log lines, for any thread. Readers get copies, so they never see a list change.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/types/value.hpp"
#include "foundation/collections/circular_array.hpp"
#include "kernel/logging/log_entry.hpp"

#include <mutex>

namespace Quor
{

using LogChannels = OrderedMap<std::string, std::vector<LogEntry>>;

/// Everything in the store at one moment.
struct AnalyzerContent
{
    OrderedMap<std::string, Value> Values;
    OrderedMap<std::string, CircularArray<float>> Series;
    LogChannels Logs;

    static void Describe(Type<AnalyzerContent>& type);
};

class AnalyzerStore
{
public:
    using ValueSource = std::function<Value()>;

    void SetValue(const std::string& metric, ValueSource source);
    Value GetValue(const std::string& metric) const;

    void SetSeries(const std::string& metric, const CircularArray<float>& samples);

    /// The time with which log lines are stamped from now on.
    void SetTime(float seconds);
    void AppendLog(const std::string& channel, LogEntry entry);

    LogChannels Logs() const;
    AnalyzerContent Content() const;

private:
    mutable std::mutex mutex;
    OrderedMap<std::string, ValueSource> values;
    OrderedMap<std::string, CircularArray<float>> series;
    LogChannels logs;
    float time = 0;
};

} // namespace Quor
