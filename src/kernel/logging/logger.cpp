/*
 * Both methods write the tag before the text, as in "Core: text", and turn the message or
 * exception into text only while LogToConsole is on.
 */
#include "kernel/logging/logger.hpp"

#include "engine/core/console.hpp"
#include "engine/core/exceptions.hpp"
#include "engine/types/type.hpp"

#include <fmt/core.h>

namespace Quor
{

void Logger::Log(const Value& message, std::string_view tag)
{
    if (LogToConsole)
        Log::Message(fmt::format("{}: {}", tag, message.ToString()));
    IsMonitorDirty = true;
}

void Logger::LogException(const std::exception_ptr& exception, std::string_view tag)
{
    if (LogToConsole)
        Log::Error(fmt::format("{}: {}", tag, Vessa::ToString(exception)));
    IsMonitorDirty = true;
}

} // namespace Quor
