/*
 * Works on UTF-8 text held as bytes. ToLower and ToUpper share one loop that decodes a letter,
 * maps it and encodes it again, while EqualsIgnoreCase compares plain ASCII byte by byte and falls
 * back on ToLower from the first other byte. Trim and Split return views, so the caller's text
 * must outlive their results.
 */
#include "engine/core/text.hpp"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace Vessa
{
namespace
{

std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t))
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty())
    {
        utf8proc_int32_t letter = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
        // A byte that starts no valid letter is copied unchanged and reading resumes one byte
        // later, so the loop moves on even in broken text.
        if (length <= 0)
        {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        std::array<utf8proc_uint8_t, 4> bytes{};
        result.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(map(letter), bytes.data()));
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return result;
}

bool IsAscii(char character)
{
    return static_cast<unsigned char>(character) < 0x80;
}

char LowerAscii(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

} // namespace

std::string ToLower(std::string_view text)
{
    return MapLetters(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text)
{
    return MapLetters(text, utf8proc_toupper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    const std::size_t shared = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < shared; ++i)
    {
        // All before i was ASCII in both, so the cut falls between letters. Byte counts cannot
        // decide from here on: the Kelvin sign takes three bytes, its lower case k only one.
        if (!IsAscii(left[i]) || !IsAscii(right[i]))
            return ToLower(left.substr(i)) == ToLower(right.substr(i));
        if (LowerAscii(left[i]) != LowerAscii(right[i]))
            return false;
    }
    return left.size() == right.size();
}

std::string_view Trim(std::string_view text, std::string_view characters)
{
    const std::size_t first = text.find_first_not_of(characters);
    // Text made up of these characters alone gives an empty view; substr would throw if it were
    // given npos.
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator counts too: "a," gives "a" and "", and an empty text gives
    // one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty pattern would be found at 0 forever, so it leaves the text as it is. What was put
    // in is not searched again.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from))
    {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace Vessa
