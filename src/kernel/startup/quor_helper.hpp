// Where the framework's own assets live.
#pragma once

#include "kernel/startup/framework_configuration.hpp"

#include <string_view>

namespace Quor::Utils::QuorHelper
{

inline constexpr std::string_view FRAMEWORK_CONFIGURATION_FILENAME = "Framework.Configuration";
inline constexpr std::string_view FRAMEWORK_CONFIGURATION_PATH = "Data/Config/Framework.Configuration";

/// Where the edit-time tools keep their QuorSettings.
inline constexpr std::string_view SETTINGS_PATH = "Assets/Editor/Quor.Settings.asset";

/// A copy of the packaged configuration, which the caller may change. Null when none is packaged, and when it is
/// malformed, which is logged with the name of the field.
std::shared_ptr<FrameworkConfiguration> GetFrameworkConfiguration();

} // namespace Quor::Utils::QuorHelper
