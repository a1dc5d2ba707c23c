/*
 * Turns UTF-8 bytes into code points and back by way of utf8proc. Repair chains the two, Decode
 * and then Encode, but first looks for a byte with its top bit set, and hands back a text without
 * one as it came.
 */
#include "foundation/text/utf8.hpp"

#include <utf8proc.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace Quor::Utf8
{

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
    {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        characters += length > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
        // A failed read moves on by a single byte, so the loop ends on any input and decoding
        // picks up again at the next valid sequence. The bytes E2 82, cut short of their third,
        // give two replacement characters.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
    {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        // utf8proc reports a length of 0 for a value beyond 0x10FFFF, which then adds nothing to
        // the text.
        text.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
    }
    return text;
}

std::string Repair(std::string text)
{
    // Most texts are ASCII, which is told eight bytes at a time.
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    std::uint64_t allBits = 0;
    std::string_view rest = text;
    for (std::uint64_t word = 0; rest.size() >= sizeof word; rest.remove_prefix(sizeof word))
    {
        std::memcpy(&word, rest.data(), sizeof word);
        allBits |= word;
    }
    // The last 0 to 7 bytes land in the lowest byte of allBits, whose top bit the mask covers too.
    for (const char byte : rest)
        allBits |= static_cast<unsigned char>(byte);

    if ((allBits & HighBits) != 0)
        text = Encode(Decode(text));
    return text;
}

} // namespace Quor::Utf8
