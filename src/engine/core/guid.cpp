/*
 * Makes, reads and writes 16-byte identifiers. Parse and ToString share StartsGroup, so both put
 * the dashes before the same bytes.
 */
#include "engine/core/guid.hpp"

#include <fmt/format.h>

#include <charconv>
#include <random>

namespace Vessa
{
namespace
{

bool StartsGroup(std::size_t byte)
{
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

} // namespace

Guid Guid::NewGuid()
{
    // One source per thread, so that threads making identifiers at once share no state.
    thread_local std::random_device source;
    Guid guid;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < guid.Bytes.size(); ++i)
    {
        // One 32-bit draw serves four bytes, lowest bits first: byte 0 draws, bytes 1 to 3 shift
        // the rest down, byte 4 draws anew.
        bits = i % 4 == 0 ? source() : bits >> 8;
        guid.Bytes[i] = static_cast<std::uint8_t>(bits);
    }
    // The version and variant bits of RFC 4122.
    guid.Bytes[6] = static_cast<std::uint8_t>((guid.Bytes[6] & 0x0f) | 0x40);
    // The top two bits become 10 and the other six stay random: 0xff turns into 0xbf.
    guid.Bytes[8] = static_cast<std::uint8_t>((guid.Bytes[8] & 0x3f) | 0x80);
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    const bool grouped = text.size() == 36;
    if (!grouped && text.size() != 32)
        return std::nullopt;

    Guid guid;
    const char* next = text.data();
    for (std::size_t i = 0; i < guid.Bytes.size(); ++i, next += 2)
    {
        // The dash is stepped over only in grouped text and only before bytes 4, 6, 8 and 10,
        // which makes up the 36 characters.
        if (grouped && StartsGroup(i) && *next++ != '-')
            return std::nullopt;
        // Both characters must be digits: "4g" stops after one, and the whole text is refused.
        if (std::from_chars(next, next + 2, guid.Bytes[i], 16).ptr != next + 2)
            return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const
{
    std::string text;
    for (std::size_t i = 0; i < Bytes.size(); ++i)
        text += fmt::format("{}{:02x}", StartsGroup(i) ? "-" : "", Bytes[i]);
    return text;
}

} // namespace Vessa

std::size_t std::hash<Vessa::Guid>::operator()(const Vessa::Guid& guid) const noexcept
{
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(guid.Bytes.data()), guid.Bytes.size()});
}
