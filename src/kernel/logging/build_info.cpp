/*
 * Converts the build date between seconds and text, and lists the fields that the manifest may
 * set. The type table sees the date as ISO text, through IsoDate and SetIsoDate. ToString writes
 * it month first, with the same DateText and another pattern.
 */
#include "kernel/logging/build_info.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/types/type.hpp"

#include <fmt/core.h>

#include <cstdio>

namespace Quor
{
namespace
{

/// The pattern receives the year, month, day, hour, minute and second.
std::string DateText(std::chrono::sys_seconds moment, std::string_view pattern)
{
    // Rounds down before 1970 too, so the time of day is never negative: one second before the
    // epoch is 1969-12-31 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    return fmt::format(fmt::runtime(pattern), static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::string IsoDate(const BuildInfo& info)
{
    return DateText(info.Date, "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}");
}

void SetIsoDate(BuildInfo& info, const std::string& text)
{
    using namespace std::chrono;
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Numbers that are not reached stay 0: "2024-05-06" means midnight, but a missing month or day
    // fails date.ok() below. Text after the seconds, such as a fraction or a zone, is ignored.
    std::sscanf(text.c_str(), "%4u-%2u-%2u%*1[T ]%2u:%2u:%2u", &y, &mo, &d, &h, &mi, &s);
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    // Second 60 is let through, and the sum carries it over: 23:59:60 becomes 00:00:00 of the next
    // day.
    if (!date.ok() || h > 23 || mi > 59 || s > 60)
        throw FormatException("'" + text + "' is not a date and time");
    info.Date = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

} // namespace

std::string BuildInfo::ToString() const
{
    return fmt::format("Date: {} Artifact: {} Branch: {} VessaBuilderVersion: {}",
                       DateText(Date, "{1:02}/{2:02}/{0:04} {3:02}:{4:02}:{5:02}"), ArtifactName, BranchName,
                       VessaBuilderVersion);
}

void BuildInfo::Describe(Type<BuildInfo>& type)
{
    type.Property("Date", IsoDate, SetIsoDate)
        .Field("ArtifactName", &BuildInfo::ArtifactName)
        .Field("BranchName", &BuildInfo::BranchName)
        .Field("VessaBuilderVersion", &BuildInfo::VessaBuilderVersion)
        .Field("VersionInfo", &BuildInfo::VersionInfo);
}

} // namespace Quor
