// A version of three numbers.
#pragma once

#include "foundation/results/result.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quor
{

struct VersionInfo
{
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t BuildNumber = 0;

    /// A number that is left out or does not fit keeps its value in 1.0.0, which is also the data of a failure.
    static Result<VersionInfo> FromString(std::string_view versionString);
    static Result<VersionInfo> FromApplicationVersion();

    /// True for a text of digits and dots.
    static bool IsVersionStringValid(std::string_view versionString);

    std::string ToString() const;
    std::int32_t GetHashCode() const;

    /// The numbers written one after the other, Minor with two digits at least: 1.2.34 gives 10234. Throws
    /// FormatException when that is no 32-bit number.
    std::int32_t ToBundleVersionCode() const;

    friend bool operator==(const VersionInfo&, const VersionInfo&) = default;

    static void Describe(Type<VersionInfo>& type);
};

} // namespace Quor

template <>
struct std::hash<Quor::VersionInfo>
{
    std::size_t operator()(const Quor::VersionInfo& version) const noexcept
    {
        return static_cast<std::uint32_t>(version.GetHashCode());
    }
};
