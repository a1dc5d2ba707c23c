// One line of the console, as the analyzer keeps it.
#pragma once

#include "engine/core/console.hpp"
#include "foundation/quor.hpp"

#include <string>

namespace Quor
{

struct LogEntry
{
    /// Seconds of game time at the start of the frame in which it was written.
    float Time = 0;
    int Count = 1;
    Vessa::LogType LogType = Vessa::LogType::Error;
    std::string Message;
    std::string Stacktrace;
    int SampleId = 0;

    LogEntry CreateCopy() const { return *this; }

    /// An estimate in bytes, which counts the texts in 16-bit units.
    float GetMemoryUsage() const;

    static void Describe(Type<LogEntry>& type);
};

} // namespace Quor
