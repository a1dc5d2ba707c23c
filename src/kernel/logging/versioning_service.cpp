/*
 * Reads the build manifest once the service is constructed, and compares its version with that of
 * the running application. The outcome is kept in CurrentBuildInfo, which LogVersionAndBuildInfo
 * prints later, and is also returned as a promise. Failures while loading become a rejected
 * promise rather than an exception, so a missing manifest does not stop the construction.
 */
#include "kernel/logging/versioning_service.hpp"

#include "engine/engine.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/types/serialization.hpp"
#include "kernel/files/file_utils.hpp"

#include <fmt/chrono.h>

namespace Quor
{

void VersioningService::OnConstructed()
{
    LoadBuildInfoFromManifest();
}

std::string VersioningService::ManifestPath()
{
    return Utils::FileUtils::StreamingAssetsPath("manifest.json");
}

std::string VersioningService::ApplicationVersionText() const
{
    return SystemInfo::ApplicationVersion();
}

VersionInfo VersioningService::CurrentVersion() const
{
    const Result<VersionInfo> version = VersionInfo::FromString(ApplicationVersionText());
    // A malformed version is logged, and the 1.0.0 that comes with the failure is returned.
    if (!version.IsOk())
        Log::Error(version.Message);
    return version.Data;
}

IPromise<BuildInfo> VersioningService::LoadBuildInfoFromManifest()
{
    try
    {
        const Result<std::string> manifest = Utils::FileUtils::ReadAllTextPlatformIndependentResult(ManifestPath());
        if (!manifest.IsOk())
            throw IOException(manifest.Message);

        // Stored before the check, so a manifest without a version still leaves its other fields
        // in CurrentBuildInfo, although the promise is rejected. A failed read leaves the earlier
        // value in place.
        CurrentBuildInfo = Deserialize<std::optional<BuildInfo>>(manifest.Data);
        if (!CurrentBuildInfo || !CurrentBuildInfo->VersionInfo)
            throw FormatException("The build manifest names no version");

        const VersionInfo built = *CurrentBuildInfo->VersionInfo;
        // A difference is only logged, and the promise still resolves. Parsed numbers are
        // compared, so an application version of "1.2" matches a manifest with 1.2.0.
        if (const VersionInfo running = CurrentVersion(); built != running)
        {
            Log::Error("Manifest and app versions differ. This means there was a CI/CD pipeline error!");
            Log::Error(
                fmt::format("Manifest version: {}, app version: {}", built.ToString(), ApplicationVersionText()));
        }
        return Promise<BuildInfo>::Resolved(*CurrentBuildInfo);
    }
    catch (...)
    {
        return Promise<BuildInfo>::Rejected(std::current_exception());
    }
}

void VersioningService::LogVersionAndBuildInfo()
{
    const auto [greeting, farewell] = GetMessageForTimeOfDay(fmt::localtime(std::time(nullptr)));
    Log::Message(fmt::format("{} Started {} version <color=cyan>{}</color> ({}). {}", greeting,
                             SystemInfo::ProductName(), CurrentVersion().ToString(),
                             SystemInfo::ApplicationIdentifier(), farewell));
    // Without a loaded manifest the line is just "Build ".
    Log::Message("Build " + (CurrentBuildInfo ? CurrentBuildInfo->ToString() : ""));
}

VersioningService::TimeOfDayMessage VersioningService::GetMessageForTimeOfDay(const std::tm& time)
{
    // The tests run in rising order and each bound belongs to the next greeting: hour 3 is early
    // morning, 12 is afternoon, and 18 to 23 fall through to the evening.
    if (time.tm_hour < 3)
        return {"Hey, mightnight owl.", " Take care!"};
    if (time.tm_hour < 6)
        return {"Morning is on its way.", "You are either very early or very late."};
    if (time.tm_hour < 12)
        return {"Good morning!", "Have a nice day!"};
    if (time.tm_hour < 18)
        return {"Good afternoon!", "Have a nice day!"};
    return {"Good evening!", "Have a nice evening!"};
}

} // namespace Quor
