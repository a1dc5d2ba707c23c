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
    std::chrono::duration<double> elapsed{};
    {
        const std::scoped_lock lock(mutex);
        elapsed = std::chrono::steady_clock::now() - startedAt;
    }
    // Outside the lock, as everything that reaches the world: see InsertInjection.
    EngineStatistics::Current().InjectionsTime += elapsed.count();
}

void DIMonitor::InsertInjection(InjectionRecord record)
{
    // The kernel and the analyzer are found, and told, outside the lock: they are reached through the world's
    // instances, whose lock the main thread holds while it makes one, and making one may inject, on this monitor, while
    // another thread is injecting.
    const auto engine = BaseEngine::Instance();
    const auto analyzer = engine->Analyzer();
    const bool publishes = analyzer && engine->Configuration()->Analyzer.Enabled && CoreEngine::Instance();

    std::string graph = "graph TB;";
    std::size_t amount = 0;
    {
        const std::scoped_lock lock(mutex);
        const auto known =
            std::ranges::find_if(injectionRecords, [&record](const InjectionRecord& other)
                                 { return other.Container == record.Container && other.Class == record.Class; });
        if (known == injectionRecords.end())
            injectionRecords.emplace_back(std::move(record)).Count = 1;
        else
            ++known->Count;
        if (!publishes)
            return;

        for (const InjectionRecord& each : injectionRecords)
        {
            if (each.Count < 2)
                graph.append(each.Class).append("--->").append(each.Container).append(";");
            else
                fmt::format_to(std::back_inserter(graph), "{}-- {} -->{};", each.Class, each.Count, each.Container);
        }
        amount = injectionRecords.size();
    }
    analyzer->SetValue("di_graph", std::move(graph));
    analyzer->SetValue("di_amount", static_cast<int>(amount));
    analyzer->SetValue("di_time", fmt::format("{:.2f}", EngineStatistics::Current().InjectionsTime.load()));
}

} // namespace Quor
