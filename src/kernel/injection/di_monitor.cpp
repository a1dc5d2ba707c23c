#include "kernel/injection/di_monitor.hpp"

#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"
#include "kernel/startup/engine_statistics.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Quor
{

void DIMonitor::StartProfiling()
{
    const std::scoped_lock lock(mutex);
    startedAt = std::chrono::steady_clock::now();
}

void DIMonitor::StopProfiling()
{
    const std::scoped_lock lock(mutex);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - startedAt;
    EngineStatistics::Current().InjectionsTime += elapsed.count();
}

void DIMonitor::InsertInjection(InjectionRecord record)
{
    const std::scoped_lock lock(mutex);
    const auto known =
        std::ranges::find_if(injectionRecords, [&record](const InjectionRecord& other)
                             { return other.Container == record.Container && other.Class == record.Class; });
    if (known == injectionRecords.end())
        injectionRecords.emplace_back(std::move(record)).Count = 1;
    else
        ++known->Count;
    UpdateFlowchart();
}

void DIMonitor::UpdateFlowchart() const
{
    const auto engine = BaseEngine::Instance();
    const auto analyzer = engine->Analyzer();
    if (!analyzer || !engine->Configuration()->Analyzer.Enabled || !CoreEngine::Instance())
        return;

    std::string graph = "graph TB;";
    for (const InjectionRecord& record : injectionRecords)
    {
        if (record.Count < 2)
            graph.append(record.Class).append("--->").append(record.Container).append(";");
        else
            fmt::format_to(std::back_inserter(graph), "{}-- {} -->{};", record.Class, record.Count, record.Container);
    }
    analyzer->SetValue("di_graph", std::move(graph));
    analyzer->SetValue("di_amount", static_cast<int>(injectionRecords.size()));
    analyzer->SetValue("di_time", fmt::format("{:.2f}", EngineStatistics::Current().InjectionsTime.load()));
}

} // namespace Quor
