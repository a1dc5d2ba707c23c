/*
 * Estimates the size of an entry from the UTF-16 length of its two texts, and lists its fields for
 * the type table.
 */
#include "kernel/logging/log_entry.hpp"

#include "engine/types/type.hpp"
#include "foundation/text/utf8.hpp"

namespace Quor
{
namespace
{

constexpr std::size_t FixedBytes = 12;
constexpr char32_t LastSingleUnit = 0xFFFF;

std::size_t Utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    // A character above 0xFFFF takes a surrogate pair. One letter and one such character make 3
    // units, so as a message without a stack trace they give 12 + 2 * 3 = 18 bytes.
    for (const char32_t character : Utf8::Decode(utf8))
        units += character > LastSingleUnit ? 2 : 1;
    return units;
}

} // namespace

float LogEntry::GetMemoryUsage() const
{
    return static_cast<float>(FixedBytes + sizeof(char16_t) * (Utf16Length(Message) + Utf16Length(Stacktrace)));
}

void LogEntry::Describe(Type<LogEntry>& type)
{
    type.Field("Time", &LogEntry::Time)
        .Field("Count", &LogEntry::Count)
        .Field("LogType", &LogEntry::LogType)
        .Field("Message", &LogEntry::Message)
        .Field("Stacktrace", &LogEntry::Stacktrace)
        .Field("SampleId", &LogEntry::SampleId);
}

} // namespace Quor
