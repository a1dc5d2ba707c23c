#include "kernel/diagnostics/analyzer_service.hpp"

#include "engine/engine.hpp"
#include "engine/platform/system_info.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/text/text_format.hpp"
#include "kernel/commands/command_manager.hpp"
#include "kernel/diagnostics/system_description.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "kernel/logging/versioning_service.hpp"
#include "kernel/scheduling/smart_scheduler.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"
#include "kernel/startup/engine_statistics.hpp"

#include <fmt/core.h>

namespace Quor
{
namespace
{

namespace StringUtils = Utils::StringUtils;

constexpr float SamplingSeconds = 0.1f;
constexpr int SeriesLength = 60;
constexpr float EveryTick = -1;
constexpr float EverySecond = 1;
constexpr float BytesPerMebibyte = 1024 * 1024;

/// "[d.]hh:mm:ss[.fffffff]"
std::string TimeSpanText(float seconds)
{
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    const auto ticks = static_cast<std::int64_t>(seconds * static_cast<float>(ticksPerSecond));
    const std::chrono::seconds whole(ticks / ticksPerSecond);
    const auto days = std::chrono::floor<std::chrono::days>(whole);
    const std::chrono::hh_mm_ss time(whole - days);

    std::string text = days.count() > 0 ? fmt::format("{}.", days.count()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
    if (const std::int64_t fraction = ticks % ticksPerSecond; fraction != 0)
        text += fmt::format(".{:07}", fraction);
    return text;
}

std::string LogText(const std::vector<LogEntry>& entries)
{
    std::string text;
    for (const LogEntry& entry : entries)
        text += fmt::format("[{}]: {}\n\t\t{}\n", TimeSpanText(entry.Time), entry.Message, entry.Stacktrace);
    return text;
}

std::shared_ptr<const AnalyzerService> CurrentAnalyzer()
{
    auto analyzer = BaseEngine::Instance()->Analyzer();
    if (!analyzer)
        throw InvalidOperationException("The kernel has no analyzer");
    return analyzer;
}

} // namespace

void AnalyzerProjectInfo::Describe(Type<AnalyzerProjectInfo>& type)
{
    type.Field("ProjectName", &AnalyzerProjectInfo::ProjectName)
        .Field("JiraKey", &AnalyzerProjectInfo::JiraKey)
        .Field("Version", &AnalyzerProjectInfo::Version)
        .Field("BuildNumber", &AnalyzerProjectInfo::BuildNumber)
        .Field("SystemInfo", &AnalyzerProjectInfo::SystemInfo);
}

void AnalyzerDump::Describe(Type<AnalyzerDump>& type)
{
    type.Field("Logs", &AnalyzerDump::Logs)
        .Field("Screenshot", &AnalyzerDump::Screenshot)
        .Field("UIFlow", &AnalyzerDump::UIFlow)
        .Field("UIViewModels", &AnalyzerDump::UIViewModels)
        .Field("DI", &AnalyzerDump::DI)
        .Field("Observables", &AnalyzerDump::Observables);
}

void AnalyzerService::OnConstructed()
{
    SetConfig({"analyzer", Color::Blue()});
    configuration = Quor::BaseEngine::Instance()->Configuration();
    logSubscription = World::Current().GetConsole().Subscribe(
        [this](const LogLine& line) { AppendLog(ConsoleChannel, line.Message, line.StackTrace, line.Type); });
    RegisterDefaultMetrics();
}

bool AnalyzerService::IsEnabled() const
{
    return configuration && configuration->Analyzer.Enabled;
}

void AnalyzerService::RegisterDefaultMetrics()
{
    const auto add = [this](const char* name, float interval, float (*measure)())
    {
        RegisterMetric(std::make_shared<AnalyzerSeries>(
            name, SeriesLength, interval, [measure](AnalyzerSeries& sampled) { sampled.Series.Push(measure()); }));
    };
    add("fps", EveryTick, [] { return EngineStatistics::Current().Framerate.load(); });
    add("memory", EverySecond, [] { return static_cast<float>(SystemInfo::AllocatedBytes()) / BytesPerMebibyte; });
    add("injections_count", EverySecond,
        [] { return static_cast<float>(EngineStatistics::Current().InjectionsCount); });
}

void AnalyzerService::RegisterMetric(const std::shared_ptr<AnalyzerSeries>& metric)
{
    if (!metric)
    {
        Log::Warning(StringUtils::Tag("Cannot register empty metric", *this));
        return;
    }
    if (!series.TryAdd(metric->Name, metric))
        throw ArgumentException("There is a series named '" + metric->Name + "' already");
    store->SetSeries(metric->Name, metric->Series);
}

void AnalyzerService::StartProcessing()
{
    if (!IsEnabled())
        return;
    Engine()->Scheduler()->AddTask(
        this, [this] { Update(); }, SamplingSeconds);
    RegisterCommands();
}

// The commands last as long as their registry, which may outlive this kernel and its engine component. So they have no
// owner, and ask for the analyzer of the moment.
void AnalyzerService::RegisterCommands()
{
    const auto add = [](const char* id, bool runsOnMainThread, auto function)
    {
        GenericActionCommand command;
        command.InternalId = id;
        command.RequiresMainThread = runsOnMainThread;
        if (runsOnMainThread)
            command.Category = command.Description = "";
        command.SetDelegate(function);
        Engine()->CommandManager->RegisterGenericCommand(command);
    };
    add("analyzer.fetch", false, [] { return CurrentAnalyzer()->store->Content(); });
    add("analyzer.logs.fetch", false, [](const Value&) { return CurrentAnalyzer()->store->Logs(); });
    add("analyzer.projectInfo", true, [] { return CurrentAnalyzer()->GetProjectInfo(); });
    add("analyzer.dump", true, [](const Value& request) { return CurrentAnalyzer()->DumpState(request); });
}

void AnalyzerService::Update()
{
    const auto now = static_cast<float>(World::Current().GetClock().Time());
    for (const auto& [name, metric] : series)
    {
        if (metric->UpdateInterval > 0 && now - metric->LastExecutionTime < metric->UpdateInterval)
            continue;
        metric->LastExecutionTime = now;
        if (metric->Processor)
            metric->Processor(*metric);
        store->SetSeries(name, metric->Series);
    }

    if (const Ref<VessaService> facade = Quor::BaseEngine::Instance()->Vessa())
        SetValue("vessa_time", TextFormat::Number(facade->Time, "0.00"));
}

void AnalyzerService::SetValue(const std::string& metric, Value value)
{
    SetLazyValue(metric, [value = std::move(value)] { return value; });
}

void AnalyzerService::SetLazyValue(const std::string& metric, AnalyzerStore::ValueSource source)
{
    if (IsEnabled())
        store->SetValue(metric, std::move(source));
}

Value AnalyzerService::GetValue(const std::string& metric) const
{
    return store->GetValue(metric);
}

void AnalyzerService::AddSeriesValue(const std::string& metric, float value)
{
    if (const auto* found = series.Find(metric))
    {
        (*found)->Series.Push(value);
        store->SetSeries(metric, (*found)->Series);
    }
}

std::optional<std::vector<float>> AnalyzerService::GetMetric(const std::string& metric) const
{
    const auto* found = series.Find(metric);
    return found ? std::optional((*found)->Series.Data()) : std::nullopt;
}

void AnalyzerService::AppendLog(const std::string& log, std::string condition, std::string stacktrace, LogType level)
{
    if (IsEnabled())
        store->AppendLog(log, {.LogType = level, .Message = std::move(condition), .Stacktrace = std::move(stacktrace)});
}

AnalyzerProjectInfo AnalyzerService::GetProjectInfo() const
{
    const auto versioning = Engine()->VersioningService;
    if (!versioning)
        throw NullReferenceException("The engine component has no versioning service");
    const VersionInfo version = versioning->CurrentVersion();
    return {
        .ProjectName = SystemInfo::ProductName(),
        .JiraKey = configuration->Analyzer.JiraKey,
        .Version = version.ToString(),
        .BuildNumber = std::to_string(version.BuildNumber),
        .SystemInfo = GetSystemInfo(),
    };
}

std::string AnalyzerService::GetSystemInfo()
{
    return DescribeSystem(World::Current());
}

AnalyzerDump AnalyzerService::DumpState(const Value& /*request*/) const
{
    const auto compressed = [this](const std::string& metric)
    {
        const Value value = GetValue(metric);
        return value.IsNull() ? std::nullopt : std::optional(StringUtils::CompressString(value.ToString()));
    };
    AnalyzerDump dump{
        .UIFlow = compressed("ui_flow_graph"),
        .UIViewModels = compressed("ui_flow_models"),
        .DI = compressed("di_graph"),
        .Observables = compressed("observables"),
    };

    const LogChannels logs = store->Logs();
    if (const auto* entries = logs.Find(ConsoleChannel))
        dump.Logs = StringUtils::CompressString(LogText(*entries));

    const Ref<VessaService> facade = Quor::BaseEngine::Instance()->Vessa();
    if (const auto frame = facade ? facade->FrameBufferArray() : nullptr)
        dump.Screenshot = StringUtils::Base64Encode({reinterpret_cast<const char*>(frame->data()), frame->size()});
    return dump;
}

} // namespace Quor
