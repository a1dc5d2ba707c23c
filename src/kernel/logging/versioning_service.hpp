// The application's version and the manifest of its build, which is read once, blocking, when the service is made.
#pragma once

#include "foundation/promises/promise.hpp"
#include "kernel/components/core_base.hpp"
#include "kernel/logging/build_info.hpp"

#include <ctime>

namespace Quor
{

class VersioningService : public CoreBase
{
public:
    struct TimeOfDayMessage
    {
        std::string_view Greeting;
        std::string_view Farewell;
    };

    /// None until a manifest has been read.
    std::optional<BuildInfo> CurrentBuildInfo;

    static std::string ManifestPath();

    /// 1.0.0, with an error line, when the application's version text is not one.
    VersionInfo CurrentVersion() const;

    /// Settled before it returns. A manifest of another version is reported, and still counts as read.
    IPromise<BuildInfo> LoadBuildInfoFromManifest();

    virtual void LogVersionAndBuildInfo();

    static TimeOfDayMessage GetMessageForTimeOfDay(const std::tm& time);

protected:
    void OnConstructed() override;

    /// The application's version as the engine reports it, which need not be a version that can be read.
    virtual std::string ApplicationVersionText() const;
};

} // namespace Quor
