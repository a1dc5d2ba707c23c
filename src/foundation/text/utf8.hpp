// UTF-8 text as characters, and back.
#pragma once

#include <string>
#include <string_view>

namespace Quor::Utf8
{

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Each byte that is not part of a valid sequence becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The same text, with what Decode would replace replaced.
std::string Repair(std::string text);

} // namespace Quor::Utf8
