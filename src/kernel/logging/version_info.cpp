/*
 * Reads a version from dotted text and writes it as text, as a hash and as a single number.
 * Parsing fails only on an empty text or one with other characters than digits and dots. Even then
 * the result carries 1.0.0 as its data, which a caller may go on with.
 */
#include "kernel/logging/version_info.hpp"

#include "engine/core/parse_number.hpp"
#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/platform/system_info.hpp"

#include <fmt/core.h>

namespace Quor
{
namespace
{

constexpr VersionInfo Fallback{1, 0, 0};

} // namespace

Result<VersionInfo> VersionInfo::FromString(std::string_view versionString)
{
    if (!IsVersionStringValid(versionString))
        return {ResultStatus::INVALID_PRECOND, "Version string improperly formatted!", Fallback};

    std::vector<std::string_view> parts = Split(versionString, '.');
    parts.resize(3);
    return Result<VersionInfo>(VersionInfo{
        .Major = ParseNumber<std::int32_t>(parts[0]).value_or(Fallback.Major),
        .Minor = ParseNumber<std::int32_t>(parts[1]).value_or(Fallback.Minor),
        .BuildNumber = ParseNumber<std::int32_t>(parts[2]).value_or(Fallback.BuildNumber),
    });
}

Result<VersionInfo> VersionInfo::FromApplicationVersion()
{
    return FromString(SystemInfo::ApplicationVersion());
}

bool VersionInfo::IsVersionStringValid(std::string_view versionString)
{
    return !versionString.empty() && versionString.find_first_not_of("0123456789.") == std::string_view::npos;
}

std::string VersionInfo::ToString() const
{
    return fmt::format("{}.{}.{}", Major, Minor, BuildNumber);
}

std::int32_t VersionInfo::GetHashCode() const
{
    // Unsigned, because the products may wrap around, which would be undefined for signed numbers.
    // Minor goes in first: 1.0.0 gives 391, then 8994, then 206862.
    std::uint32_t hash = 17;
    for (const std::int32_t number : {Minor, Major, BuildNumber})
        hash = hash * 23 + static_cast<std::uint32_t>(number);
    return static_cast<std::int32_t>(hash);
}

std::int32_t VersionInfo::ToBundleVersionCode() const
{
    // The digits are joined as text, so the range is checked by the parse: 25.10.123456 gives
    // 2510123456, which is above 2147483647 and throws.
    const auto code = ParseNumber<std::int32_t>(fmt::format("{}{:02}{}", Major, Minor, BuildNumber));
    if (!code)
        throw FormatException("The version " + ToString() + " does not fit a bundle version code");
    return *code;
}

void VersionInfo::Describe(Type<VersionInfo>& type)
{
    type.Field("Major", &VersionInfo::Major)
        .Field("Minor", &VersionInfo::Minor)
        .Field("BuildNumber", &VersionInfo::BuildNumber);
}

} // namespace Quor
