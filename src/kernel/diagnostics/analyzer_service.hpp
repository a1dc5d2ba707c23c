// The diagnostics of the running application: named values, sampled series and every line of the console, which
// developers read through four commands. Values and logs may be written and read from any thread.
#pragma once

#include "kernel/components/core_base.hpp"
#include "kernel/diagnostics/analyzer_series.hpp"
#include "kernel/diagnostics/analyzer_store.hpp"

#include <optional>

namespace Quor
{

class FrameworkConfiguration;

struct AnalyzerProjectInfo
{
    std::string ProjectName;
    std::string JiraKey;
    std::string Version;
    std::string BuildNumber;
    std::string SystemInfo;

    static void Describe(Type<AnalyzerProjectInfo>& type);
};

/// The screenshot in Base64 and the rest as compressed text; none for what has not been recorded.
struct AnalyzerDump
{
    std::optional<std::string> Logs;
    std::optional<std::string> Screenshot;
    std::optional<std::string> UIFlow;
    std::optional<std::string> UIViewModels;
    std::optional<std::string> DI;
    std::optional<std::string> Observables;

    static void Describe(Type<AnalyzerDump>& type);
};

class AnalyzerService : public CoreBase
{
public:
    /// The channel that holds the console's lines.
    static constexpr const char* ConsoleChannel = "vessa";

    void RegisterDefaultMetrics();

    /// Throws ArgumentException for a second series of one name.
    void RegisterMetric(const std::shared_ptr<AnalyzerSeries>& metric);

    /// Starts the sampling and registers the commands, through the engine component.
    void StartProcessing();

    /// While the analyzer is disabled, nothing is stored and every value reads as none.
    void SetValue(const std::string& metric, Value value);
    Value GetValue(const std::string& metric) const;

    /// For a value that costs more to make than it is worth until someone looks. The source runs at each reading, on
    /// the reader's thread, so it must own and guard what it reads.
    void SetLazyValue(const std::string& metric, AnalyzerStore::ValueSource source);

    void AddSeriesValue(const std::string& metric, float value);

    /// The samples, oldest first; none when there is no such series.
    std::optional<std::vector<float>> GetMetric(const std::string& metric) const;

    void AppendLog(const std::string& log, std::string condition, std::string stacktrace, LogType level);

    /// The facade tells the time of each frame, because a thread that logs cannot ask it.
    void SetLogTime(float seconds) { store->SetTime(seconds); }

    AnalyzerProjectInfo GetProjectInfo() const;

    /// The device, in wiki markup.
    static std::string GetSystemInfo();
    AnalyzerDump DumpState(const Value& request = {}) const;

protected:
    void OnConstructed() override;

private:
    bool IsEnabled() const;
    void Update();
    static void RegisterCommands();

    std::shared_ptr<const FrameworkConfiguration> configuration;
    std::shared_ptr<AnalyzerStore> store = std::make_shared<AnalyzerStore>();
    OrderedMap<std::string, std::shared_ptr<AnalyzerSeries>> series;

    /// Last, so that it ends before anything that its listener uses.
    Console::Subscription logSubscription;
};

} // namespace Quor
