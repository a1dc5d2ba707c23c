/*
 * Picks the encoding from the mark at the front, gathers the units of a wide text into characters
 * and encodes those as UTF-8. Text without a wide mark passes through unchecked, less any UTF-8
 * mark.
 */
#include "kernel/files/text_decoding.hpp"

#include "foundation/text/utf8.hpp"

#include <array>

namespace Quor::Utils
{
namespace
{

using namespace std::string_view_literals;

constexpr char32_t LastCharacter = 0x10FFFF;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPairedCharacter = 0x10000;

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

/// The mark is as long as one unit.
struct WideEncoding
{
    // Built from an sv literal, so that the zero bytes count towards its length and so towards the
    // unit width.
    std::string_view Mark;
    bool IsBigEndian;
};

/// UTF-32 first, because its little-endian mark begins with that of UTF-16.
constexpr std::array<WideEncoding, 4> WideEncodings{{
    {"\xFF\xFE\0\0"sv, false},
    {"\0\0\xFE\xFF"sv, true},
    {"\xFF\xFE"sv, false},
    {"\xFE\xFF"sv, true},
}};

bool IsSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + SurrogateCount;
}

std::string DecodeWide(std::string_view bytes, const WideEncoding& encoding)
{
    const std::size_t width = encoding.Mark.size();
    std::u32string characters;
    for (bytes.remove_prefix(width); bytes.size() >= width; bytes.remove_prefix(width))
    {
        char32_t unit = 0;
        // The highest byte goes in first. For little-endian 41 00, index 1 is read before index 0,
        // which gives 0x41.
        for (std::size_t i = 0; i < width; ++i)
            unit = unit << 8 | static_cast<unsigned char>(bytes[encoding.IsBigEndian ? i : width - 1 - i]);

        if (IsSurrogate(unit, FirstLowSurrogate) && !characters.empty() &&
            IsSurrogate(characters.back(), FirstHighSurrogate))
        {
            // The pair D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which takes the
            // place of the stored high half.
            const char32_t high = characters.back() - FirstHighSurrogate;
            characters.back() = FirstPairedCharacter + high * SurrogateCount + (unit - FirstLowSurrogate);
        }
        else
            characters += unit;
    }
    // A text cut off inside a unit ends in one replacement character, however many bytes are left.
    if (!bytes.empty())
        characters += Utf8::ReplacementCharacter;

    // This waits until all units are read, because a high surrogate is only known to be alone once
    // its successor has been seen.
    for (char32_t& character : characters)
    {
        if (character > LastCharacter || IsSurrogate(character, FirstHighSurrogate) ||
            IsSurrogate(character, FirstLowSurrogate))
            character = Utf8::ReplacementCharacter;
    }
    return Utf8::Encode(characters);
}

} // namespace

std::string DecodeText(std::string bytes)
{
    for (const WideEncoding& encoding : WideEncodings)
    {
        if (bytes.starts_with(encoding.Mark))
            return DecodeWide(bytes, encoding);
    }
    if (bytes.starts_with(Utf8Mark))
        bytes.erase(0, Utf8Mark.size());
    return bytes;
}

} // namespace Quor::Utils
