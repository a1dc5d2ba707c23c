// A random 128-bit identifier.
#pragma once

#include "engine/core/type_fwd.hpp"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vessa
{

struct Guid
{
    std::array<std::uint8_t, 16> Bytes{};

    static Guid NewGuid();

    /// Reads 32 hexadecimal digits, plain or grouped as ToString writes them.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower-case digits in groups of 8, 4, 4, 4 and 12.
    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid{}; }

    friend auto operator<=>(const Guid&, const Guid&) = default;

    static void Describe(Type<Guid>& type);
};

} // namespace Vessa

template <>
struct std::hash<Vessa::Guid>
{
    std::size_t operator()(const Vessa::Guid& guid) const noexcept;
};
