// What the build says about itself in "manifest.json".
#pragma once

#include "kernel/logging/version_info.hpp"

#include <chrono>
#include <optional>

namespace Quor
{

struct BuildInfo
{
    /// The date and the time of day as the manifest writes them, whatever zone it names.
    std::chrono::sys_seconds Date{};
    std::string ArtifactName;
    std::string BranchName;
    std::string VessaBuilderVersion;
    std::optional<Quor::VersionInfo> VersionInfo;

    std::string ToString() const;

    static void Describe(Type<BuildInfo>& type);
};

} // namespace Quor
