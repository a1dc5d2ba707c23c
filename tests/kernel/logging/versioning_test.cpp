/*
 * Checks the parsing and number forms of versions, the manifest that the versioning service reads
 * when it is set up, the greeting by hour, and the text that the logger writes and measures. The
 * manifest is compared with the application's own version, and a difference is logged as an error
 * without dropping the manifest. A test that wants its own manifest read must add the file before
 * the kernel or the service is made.
 */
#include "engine/platform/system_info.hpp"
#include "kernel/logging/log_entry.hpp"
#include "kernel/logging/logger.hpp"
#include "kernel/logging/versioning_service.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(VersionInfo, ReadsWhatItCanOverOneZeroZero)
{
    // A part that is absent, blank or too large for the number keeps its value from 1.0.0:
    // "99999999999.5" keeps major 1 and takes minor 5, and "4..3" keeps patch 3 with minor 0. A
    // fourth part is dropped.
    const std::pair<const char*, const char*> valid[] = {
        {"1.2.3", "1.2.3"},   {"2", "2.0.0"}, {"4..3", "4.0.3"},
        {"1.2.3.4", "1.2.3"}, {".", "1.0.0"}, {"99999999999.5", "1.5.0"},
    };
    for (const auto& [text, expected] : valid)
        EXPECT_EQ(VersionInfo::FromString(text).DataOrDefault().ToString(), expected) << text;

    for (const char* text : {"2.2.3-beta", " 2.2.3", "-2", ""})
    {
        const auto result = VersionInfo::FromString(text);
        EXPECT_EQ(result.Status, ResultStatus::INVALID_PRECOND) << text;
        // Nothing is taken over from a refused text, not even the readable digits at the start of
        // "2.2.3-beta".
        EXPECT_EQ(result.Data, VersionInfo(1, 0, 0)) << text;
    }
}

TEST(VersionInfo, BundleCodeAndHash)
{
    // The parts stand side by side, with the minor part padded to the width of the patch: 1, 02,
    // 34 gives 10234, while 2, 15, 7 gives 2157.
    EXPECT_EQ(VersionInfo(1, 2, 34).ToBundleVersionCode(), 10234);
    EXPECT_EQ(VersionInfo(2, 15, 7).ToBundleVersionCode(), 2157);
    EXPECT_EQ(VersionInfo(0, 5, 0).ToBundleVersionCode(), 50);
    // The digits put together are more than the number can hold, which throws instead of wrapping
    // round.
    EXPECT_THROW(VersionInfo(3000, 10, 10000).ToBundleVersionCode(), FormatException);
    // 206839 is 17 * 23 * 23 * 23 and 529 is 23 * 23, so the parts go in as minor 2, major 1,
    // patch 3. The sum is 207923.
    EXPECT_EQ(VersionInfo(1, 2, 3).GetHashCode(), 206839 + 529 * 2 + 23 * 1 + 3);
}

TEST(Versioning, TheBuildWritesAManifestOfTheApplicationsOwnVersion)
{
    Testing::KernelWorld world({.ShippedContent = true});
    const auto& build = world.Engine().VersioningService->CurrentBuildInfo;
    // Ends the test here when there is no build info, since the next line dereferences it.
    ASSERT_TRUE(build);
    EXPECT_EQ(build->VersionInfo->ToString(), SystemInfo::ApplicationVersion());
    EXPECT_THAT(world.Logged(LogType::Log), Contains(HasSubstr(" Started Verdalis version <color=cyan>" +
                                                               SystemInfo::ApplicationVersion() + "</color> (")));
}

TEST(Versioning, AManifestOfAnotherVersionIsReportedAndStillUsed)
{
    // The kernel must not start yet, because the manifest is read during start-up.
    Testing::KernelWorld world({.Boots = false});
    world.AddFile("data/manifest.json", R"({"Date": "2024-03-09T17:05:01.25+01:00", "ArtifactName": "game.apk",
        "BranchName": "main", "VessaBuilderVersion": "7", "VersionInfo": {"Minor": 99}})");
    world.Boot();

    // Parts that the manifest leaves out count as 0, giving 0.99.0, whereas a version text falls
    // back to 1.0.0.
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("Manifest and app versions differ. This means there was a CI/CD pipeline error!",
                            "Manifest version: 0.99.0, app version: " + SystemInfo::ApplicationVersion()));
    // The date shows the clock time as written in the manifest. Neither the offset nor the
    // fraction of a second changes it.
    EXPECT_THAT(world.Logged(LogType::Log),
                Contains("Build Date: 03/09/2024 17:05:01 Artifact: game.apk Branch: main VessaBuilderVersion: 7"));
}

TEST(Versioning, TheMismatchShowsTheApplicationsVersionAsWritten)
{
    struct Beta : VersioningService
    {
        std::string ApplicationVersionText() const override { return "1.2-beta"; }
    };
    Testing::KernelWorld world;
    world.AddFile("data/manifest.json", R"({"VersionInfo": {"Major": 1, "Minor": 2}})");
    // Clears what the start-up logged, so that only the errors of Beta are compared.
    world.TakeErrors();
    Make<Beta>();
    // "1.2-beta" cannot be parsed and counts as 1.0.0, which differs from 1.2.0. The message still
    // shows the text itself.
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("Version string improperly formatted!",
                            "Manifest and app versions differ. This means there was a CI/CD pipeline error!",
                            "Manifest version: 1.2.0, app version: 1.2-beta"));
}

TEST(Versioning, AMissingOrBadManifestOnlyRejectsThePromise)
{
    Testing::KernelWorld world;
    EXPECT_THAT(world.Logged(LogType::Log), Contains("Build "));
    // Broken JSON, a null, an object without the expected fields, and a date with month 13.
    for (const char* manifest : {"not json", "null", "{}", R"({"Date": "2024-13-01", "VersionInfo": {}})"})
    {
        world.AddFile("data/manifest.json", manifest);
        // Checked right after the call, with no frame in between, so the rejection has to reach
        // Catch at once.
        bool isRejected = false;
        world.Engine().VersioningService->LoadBuildInfoFromManifest().Catch([&](const std::exception_ptr&)
                                                                            { isRejected = true; });
        EXPECT_TRUE(isRejected) << manifest;
    }
}

TEST(Versioning, TheGreetingChangesOnTheHour)
{
    // The hours lie on both sides of each change, at 3, 6, 12 and 18. With the minute at 59,
    // rounding up to the next hour would fail.
    const std::pair<int, std::string_view> cases[] = {
        {2, "Hey, mightnight owl."}, {3, "Morning is on its way."}, {5, "Morning is on its way."},
        {6, "Good morning!"},        {11, "Good morning!"},         {12, "Good afternoon!"},
        {17, "Good afternoon!"},     {18, "Good evening!"},
    };
    for (const auto& [hour, greeting] : cases)
        EXPECT_EQ(VersioningService::GetMessageForTimeOfDay({.tm_min = 59, .tm_hour = hour}).Greeting, greeting)
            << hour;
}

TEST(Logger, WritesTaggedLinesUnlessSilenced)
{
    Testing::TestWorld world;
    Logger logger;
    logger.LogToConsole = false;
    logger.Log("unseen", LogTags::Game);
    // Silencing only stops the output: the line still marks the monitor as dirty.
    EXPECT_TRUE(logger.IsMonitorDirty);

    logger.LogToConsole = true;
    logger.Log(42, LogTags::Game);
    // A null is written as no text at all, not as a word such as "null".
    logger.Log(nullptr, "");
    logger.LogException(std::make_exception_ptr(IOException("gone")), LogTags::Core);
    EXPECT_THAT(world.Logged(LogType::Log), ElementsAre("Game: 42", ": "));
    EXPECT_THAT(world.Logged(LogType::Error), ElementsAre("Core: IOException: gone"));
    world.TakeErrors();
}

TEST(LogEntry, MeasuresItsTextsInSixteenBitUnits)
{
    // "é" takes one unit and the seedling, which needs a surrogate pair, takes two. With "ab" that
    // is 5 units of 2 bytes, plus a fixed 12: 22.
    EXPECT_EQ((LogEntry{.Message = "é🌱", .Stacktrace = "ab"}.GetMemoryUsage()), 12 + 2 * (3 + 2));
}

} // namespace
} // namespace Quor
