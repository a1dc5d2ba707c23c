// Writes tagged lines to the console, from any thread.
#pragma once

#include "foundation/quor.hpp"

#include <atomic>
#include <exception>
#include <string_view>

namespace Quor
{

namespace LogTags
{
inline constexpr std::string_view Core = "Core";
inline constexpr std::string_view Bindings = "Bindings";
inline constexpr std::string_view Services = "Services";
inline constexpr std::string_view Network = "Network";
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view Exceptions = "Exceptions";
} // namespace LogTags

class Logger
{
public:
    /// Set by every line, written or not.
    std::atomic<bool> IsMonitorDirty = false;
    std::atomic<bool> LogToConsole = true;

    void Log(const Value& message, std::string_view tag);

    /// At the console's error level, not its exception level.
    void LogException(const std::exception_ptr& exception, std::string_view tag);
};

} // namespace Quor
