/*
 * Feeds values, series and log lines to the analyzer and reads them back, partly through its
 * commands and partly through direct calls. The world's clock is advanced by hand, so sampled
 * series and time stamps have predictable results. Other tests cover the dump, the project
 * information, a kernel rebuilt in place and an analyzer that is switched off.
 */
#include "engine/platform/system_info.hpp"
#include "foundation/text/string_utils.hpp"
#include "kernel/commands/command_manager.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Runs a command synchronously on the current engine and returns its result as JSON, so the tests
// see the same shape as a consumer of the command. It needs a booted engine, since it goes through
// the running instance.
Json Ask(const std::string& command, const CommandParameters& parameters = {})
{
    return CoreEngine::Instance()->CommandManager->ExecuteCommandImmediately(command, parameters).Result.ToJson();
}

TEST(Analyzer, FetchHoldsValuesAndSeriesSampledAtTheirOwnPace)
{
    Testing::KernelWorld world;
    const auto analyzer = world.Kernel()->Analyzer();
    float ticks = 0;
    // The series holds three entries. Its sampler pushes a rising number, and the count of 30 to
    // 36 in 3.6 seconds means about one sample every 0.1 seconds.
    analyzer->RegisterMetric(
        std::make_shared<AnalyzerSeries>("ticks", 3, -1, [&](AnalyzerSeries& series) { series.Series.Push(++ticks); }));
    analyzer->SetValue("answer", 41);
    analyzer->SetValue("answer", 42);
    world.RunFor(3.6);
    analyzer->AddSeriesValue("ticks", -1);
    // Adding to a series that nobody registered is ignored and does not create it.
    analyzer->AddSeriesValue("unknown", -1);

    const Json content = Ask("analyzer.fetch");
    EXPECT_EQ(content["Values"]["answer"], 42);
    EXPECT_EQ(content["Values"]["version"], SystemInfo::ApplicationVersion());
    EXPECT_NEAR(std::stof(content["Values"]["vessa_time"].get<std::string>()), 3.55, 0.1);
    EXPECT_THAT(ticks, testing::AllOf(testing::Ge(30), testing::Le(36)));
    // The -1 added by hand came last and pushed out the oldest sample, leaving the last two ticks
    // before it.
    EXPECT_EQ(content["Series"]["ticks"], Json({{"Data", {ticks - 1, ticks, -1}}}));
    EXPECT_EQ(content["Series"]["fps"]["Data"].size(), 60u);
    EXPECT_EQ(std::ranges::count(*analyzer->GetMetric("injections_count"), 0.0f), 57);
    EXPECT_FALSE(analyzer->GetMetric("unknown"));

    // The default metrics are already registered, so a second registration throws, whereas a null
    // metric only causes a warning.
    EXPECT_THROW(analyzer->RegisterDefaultMetrics(), ArgumentException);
    analyzer->RegisterMetric(nullptr);
    EXPECT_THAT(world.Logged(LogType::Warning), ElementsAre(EndsWith("]: Cannot register empty metric")));
}

TEST(AnalyzerThreads, ALineFromAnyThreadIsCapturedWithTheTimeOfTheLatestFrame)
{
    Testing::KernelWorld world;
    world.RunFor(2);
    // Joining at once guarantees that the line has been written before it is fetched. Its time is
    // 2, the game time reached by RunFor.
    std::jthread([] { Log::Warning("from afar"); }).join();

    EXPECT_EQ(Ask("analyzer.logs.fetch", {Value()})["vessa"].back(), ParseJson(R"(
        {"Time": 2, "Count": 1, "LogType": 2, "Message": "from afar", "Stacktrace": "", "SampleId": 0})"));
    EXPECT_TRUE(Ask("analyzer.logs.fetch").is_null());
}

TEST(Analyzer, TheDumpCarriesWhateverThereIs)
{
    Testing::KernelWorld world;
    const auto analyzer = world.Kernel()->Analyzer();
    const Json bare = Ask("analyzer.dump", {Value()});
    // Parts without content are still present as null; at() would throw if the key were left out.
    for (const char* missing : {"Screenshot", "UIFlow", "UIViewModels", "Observables"})
        EXPECT_TRUE(bare.at(missing).is_null()) << missing;

    // 83.5 seconds print as 00:01:23.5, and 90,000 seconds are one day and one hour, so the stamp
    // gains a day number in front. A stack trace follows its line, indented by two tabs.
    analyzer->SetLogTime(83.5f);
    analyzer->AppendLog("vessa", "late line", "its trace", LogType::Log);
    analyzer->SetLogTime(90'000);
    analyzer->AppendLog("vessa", "next day", "", LogType::Log);
    analyzer->SetValue("ui_flow_graph", "graph LR;");
    analyzer->SetValue("di_graph", "graph TB;");
    const std::vector<std::uint8_t> image{0xFF, 0xD8, 0, 1};
    world.Kernel()->Vessa()->SetFrameBufferArray(std::make_shared<std::vector<std::uint8_t>>(image));

    const AnalyzerDump dump = analyzer->DumpState();
    const std::string logs = Utils::StringUtils::DecompressString(dump.Logs.value());
    EXPECT_THAT(logs, StartsWith("[00:00:00]: "));
    EXPECT_THAT(logs, HasSubstr("\n[00:01:23.5000000]: late line\n\t\tits trace\n[1.0"));
    EXPECT_EQ(Utils::StringUtils::DecompressString(dump.UIFlow.value()), "graph LR;");
    EXPECT_EQ(Utils::StringUtils::DecompressString(dump.DI.value()), "graph TB;");
    // The screenshot is only Base64 encoded, while the log and the graphs are compressed first.
    // The image contains a zero byte, so it also shows that the data is not cut short there.
    EXPECT_EQ(Utils::StringUtils::Base64DecodeBytes(dump.Screenshot.value()), image);
}

TEST(Analyzer, ProjectInfoDescribesTheApplicationAndTheDevice)
{
    Testing::KernelWorld world({.Configure = [](FrameworkConfiguration& c) { c.Analyzer.JiraKey = "VRD"; }});
    const Json info = Ask("analyzer.projectInfo");
    EXPECT_EQ(info["JiraKey"], "VRD");
    EXPECT_EQ(info["Version"], SystemInfo::ApplicationVersion());

    // The system information is one formatted text and not a nested object, so it is checked piece
    // by piece.
    const std::string system = info["SystemInfo"];
    EXPECT_THAT(system, StartsWith("\n\nh3. SYSTEM INFO\n\nSystem info: *"));
    EXPECT_THAT(system, HasSubstr("*\nPlatform: *Desktop*\nScreen size: *1280 x 720*\n"));
    EXPECT_THAT(system, EndsWith("\nInput:multi touch enabled: *False*"));
}

TEST(Analyzer, ItsCommandsFollowAKernelThatIsRebuiltWithinAScene)
{
    Testing::KernelWorld world;
    // A weak pointer observes the first analyzer without keeping it alive. After the rebuild the
    // command must answer from the new one, and nothing, including a registered command, may still
    // hold the old one.
    const std::weak_ptr<AnalyzerService> earlier = world.Kernel()->Analyzer();
    world.Boot();
    world.RunFrames();
    world.Kernel()->Analyzer()->SetValue("kernel", 2);
    EXPECT_EQ(Ask("analyzer.fetch")["Values"]["kernel"], 2);
    EXPECT_TRUE(earlier.expired());
}

TEST(Analyzer, RecordsNothingWhileDisabled)
{
    Testing::KernelWorld world({.Configure = [](FrameworkConfiguration& c) { c.Analyzer.Enabled = false; }});
    const auto analyzer = world.Kernel()->Analyzer();
    analyzer->SetValue("answer", 42);
    world.RunFor(2);

    EXPECT_TRUE(analyzer->GetValue("answer").IsEmpty());
    // The metric itself still exists while the analyzer is disabled, but it is never sampled and
    // keeps its zeros.
    EXPECT_THAT(*analyzer->GetMetric("injections_count"), testing::Each(0));
    EXPECT_FALSE(analyzer->DumpState().Logs);
    EXPECT_FALSE(world.Engine().CommandManager->IsCommandRegistered("analyzer.fetch"));
}

} // namespace
} // namespace Quor
