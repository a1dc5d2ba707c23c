#include "kernel/diagnostics/analyzer_store.hpp"

#include "engine/types/type.hpp"

namespace Quor
{

void AnalyzerContent::Describe(Type<AnalyzerContent>& type)
{
    type.Field("Values", &AnalyzerContent::Values)
        .Field("Series", &AnalyzerContent::Series)
        .Field("Logs", &AnalyzerContent::Logs);
}

// Sources run, and end, outside the lock: they may log, and a line of the log comes back here.

void AnalyzerStore::SetValue(const std::string& metric, ValueSource source)
{
    const std::lock_guard lock(mutex);
    values[metric].swap(source);
}

Value AnalyzerStore::GetValue(const std::string& metric) const
{
    ValueSource source;
    {
        const std::lock_guard lock(mutex);
        if (const ValueSource* found = values.Find(metric))
            source = *found;
    }
    return source ? source() : Value();
}

void AnalyzerStore::SetSeries(const std::string& metric, const CircularArray<float>& samples)
{
    const std::lock_guard lock(mutex);
    series.Set(metric, samples);
}

void AnalyzerStore::SetTime(float seconds)
{
    const std::lock_guard lock(mutex);
    time = seconds;
}

void AnalyzerStore::AppendLog(const std::string& channel, LogEntry entry)
{
    const std::lock_guard lock(mutex);
    entry.Time = time;
    logs[channel].push_back(std::move(entry));
}

LogChannels AnalyzerStore::Logs() const
{
    const std::lock_guard lock(mutex);
    return logs;
}

AnalyzerContent AnalyzerStore::Content() const
{
    std::unique_lock lock(mutex);
    AnalyzerContent content{.Series = series, .Logs = logs};
    const auto sources = values;
    lock.unlock();

    for (const auto& [metric, source] : sources)
        content.Values.Set(metric, source ? source() : Value());
    return content;
}

} // namespace Quor
