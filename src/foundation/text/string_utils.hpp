// Log tags, changes of case, and encodings of text. Texts are UTF-8, and positions and lengths count characters rather
// than bytes. Any thread may call these.
#pragma once

#include "foundation/text/core_configuration.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Quor::Utils::StringUtils
{

/// "[<color=#RRGGBBAA>tag</color>]: message"; the message alone when there is no tag.
std::string Tag(std::string_view message, std::string_view tag, Color color);
std::string Tag(std::string_view message, const ICoreConfigurable* context);
std::string Tag(std::string_view message, const ICoreConfigurable& context);

/// Wraps the text in the console's colour markup.
std::string Colorize(std::string_view text, Color color);

std::string ToUpperFirst(std::string_view text);

/// "helloWorld" becomes "hello world".
std::string ToSentenceCase(std::string_view text);

/// "hello wORLD" becomes "Hello World". A word all in capitals stays as it is.
std::string ToTitleCase(std::string_view text);

/// "ThisIsATest" becomes "This Is ATest", or "This Is A Test" when acronyms are preserved.
std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms);

/// "hello world_again" becomes "HelloWorldAgain", or "helloWorldAgain". Parentheses are dropped.
std::string Pascalize(std::string_view text);
std::string Camelize(std::string_view text);

/// As much of the range as lies inside the text; the whole text for a negative start.
std::string SafeSubstring(std::string_view text, int startIndex, int length);

/// Puts that many tabs in front.
std::string Tabify(std::string_view text, int indent);

/// Keeps only ASCII letters, digits and "_".
std::string RemoveSpecialCharacters(std::string_view text);

/// Letters and digits; not for secrets. Throws ArgumentOutOfRangeException for a negative length.
std::string RandomString(int length);

std::optional<std::int64_t> FindEnumerator(const TypeInfo& enumeration, std::string_view name);

/// The enumerator of exactly that name in the enumeration's table. Include type.hpp where it is used.
template <class Enum>
Enum ToEnum(std::string_view name, Enum defaultValue)
{
    const std::optional<std::int64_t> number = FindEnumerator(TypeOf<Enum>(), name);
    return number ? static_cast<Enum>(*number) : defaultValue;
}

/// One raw DEFLATE stream as Base64, and back. Any failure gives the empty string.
std::string CompressString(std::string_view text);
std::string DecompressString(std::string_view compressed);

/// Standard Base64 with its padding. Decoding passes over white space and throws FormatException for anything else that
/// does not belong; in decoded text, bytes that are not UTF-8 become the replacement character.
std::string Base64Encode(std::string_view plainText);
std::string Base64Decode(std::string_view encoded);
std::vector<std::uint8_t> Base64DecodeBytes(std::string_view encoded);

} // namespace Quor::Utils::StringUtils
