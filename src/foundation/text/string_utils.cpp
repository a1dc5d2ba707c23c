/*
 * Builds log tags, recases and splits words, cuts and filters text, and looks up enumerators.
 * Functions that judge characters by their Unicode category decode the text to code points, work
 * on those and encode the result again, while those that need only ASCII go byte by byte. The Tag
 * overloads end in the one that takes a text and a colour, and Camelize builds on Pascalize.
 */
#include "foundation/text/string_utils.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/types/type_info.hpp"
#include "foundation/random/password_generator.hpp"
#include "foundation/scene/color_utils.hpp"
#include "foundation/text/utf8.hpp"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>

namespace Quor::Utils::StringUtils
{
namespace
{

// Shared by RemoveSpecialCharacters, as the characters to keep, and RandomString, as those to draw
// from, so a change here alters both.
constexpr std::string_view LettersAndDigits = PasswordGenerator::PASSWORD_CHAR_ARRAY;

utf8proc_category_t CategoryOf(char32_t character)
{
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

bool IsUpper(char32_t character)
{
    return CategoryOf(character) == UTF8PROC_CATEGORY_LU;
}

bool IsLower(char32_t character)
{
    return CategoryOf(character) == UTF8PROC_CATEGORY_LL;
}

bool IsLetter(char32_t character)
{
    // Relies on utf8proc numbering its letter categories in one run from LU to LO. Marks and
    // numbers follow up to NO, which ContinuesWord uses.
    return CategoryOf(character) >= UTF8PROC_CATEGORY_LU && CategoryOf(character) <= UTF8PROC_CATEGORY_LO;
}

/// Letters, their marks, digits, and the apostrophe of "don't".
bool ContinuesWord(char32_t character)
{
    const utf8proc_category_t category = CategoryOf(character);
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_NO) || character == '\'';
}

char32_t Upper(char32_t character)
{
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

char32_t Lower(char32_t character)
{
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

std::string MapFirst(std::string_view text, char32_t (*map)(char32_t))
{
    std::u32string characters = Utf8::Decode(text);
    if (!characters.empty())
        characters.front() = map(characters.front());
    return Utf8::Encode(characters);
}

/// The length of the "_", or the run of spaces, that stands here in front of a word; 0 when there is none.
std::size_t SeparatorLength(std::u32string_view rest)
{
    // Needs a rest that is not empty. Only one "_" counts, so "x__a" pascalizes to "X_a"; min
    // turns the "not found" of an all-space rest into its length.
    std::size_t length = rest.front() == '_' ? 1 : std::min(rest.find_first_not_of(' '), rest.size());
    // With nothing after it on the line, a run's last space is itself the "word".
    if (length > 0 && (length == rest.size() || rest[length] == '\n'))
        --length;
    return length;
}

} // namespace

std::string Tag(std::string_view message, std::string_view tag, Color color)
{
    return tag.empty() ? std::string(message) : fmt::format("[{}]: {}", Colorize(tag, color), message);
}

std::string Tag(std::string_view message, const ICoreConfigurable* context)
{
    return context ? Tag(message, *context) : std::string(message);
}

std::string Tag(std::string_view message, const ICoreConfigurable& context)
{
    const CoreConfiguration config = context.Config();
    return Tag(message, config.Tag, config.Color);
}

std::string Colorize(std::string_view text, Color color)
{
    return fmt::format("<color={}>{}</color>", ColorUtils::ToHex(color), text);
}

std::string ToUpperFirst(std::string_view text)
{
    return MapFirst(text, Upper);
}

std::string ToSentenceCase(std::string_view text)
{
    std::string result;
    char previous = 0;
    for (const char character : text)
    {
        // Compares with the original character before, not the lowered one, so only the first
        // capital of a run changes: "myHTTPServer" becomes "my hTTPServer". Bytes of longer UTF-8
        // characters match neither range and are copied.
        if (previous >= 'a' && previous <= 'z' && character >= 'A' && character <= 'Z')
            result += {' ', static_cast<char>(character - 'A' + 'a')};
        else
            result += character;
        previous = character;
    }
    return result;
}

std::string ToTitleCase(std::string_view text)
{
    std::u32string characters = Utf8::Decode(text);
    // A word begins at a letter, so leading digits are passed over and "3rd" becomes "3Rd".
    auto word = std::ranges::find_if(characters, IsLetter);
    while (word != characters.end())
    {
        const auto wordEnd = std::find_if_not(word, characters.end(), ContinuesWord);
        if (std::any_of(word, wordEnd, IsLower))
        {
            std::transform(word + 1, wordEnd, word + 1, Lower);
            *word = Upper(*word);
        }
        word = std::find_if(wordEnd, characters.end(), IsLetter);
    }
    return Utf8::Encode(characters);
}

std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms)
{
    // Also keeps front() below from running on an empty text.
    if (Trim(text).empty())
        return {};

    const std::u32string characters = Utf8::Decode(text);
    std::u32string result(1, characters.front());
    for (std::size_t i = 1; i < characters.size(); ++i)
    {
        const char32_t previous = characters[i - 1];
        // Picks out the last capital of a run, the one that begins the next word: with acronyms
        // preserved, the "S" of "HTTPServer" gets the space, giving "HTTP Server". At the end of
        // the text it is false, so "myTV" gives "my TV".
        const bool endsAcronym = preserveAcronyms && i + 1 < characters.size() && !IsUpper(characters[i + 1]);
        if (IsUpper(characters[i]) && (IsUpper(previous) ? endsAcronym : previous != ' '))
            result += ' ';
        result += characters[i];
    }
    return Utf8::Encode(result);
}

std::string Pascalize(std::string_view text)
{
    const std::u32string characters = Utf8::Decode(text);
    std::u32string result;
    for (std::size_t i = 0; i < characters.size(); ++i)
    {
        // The first character starts a word, whatever it is.
        const std::size_t separator = i == 0 ? 0 : SeparatorLength(std::u32string_view(characters).substr(i));
        const bool startsWord = i == 0 || separator > 0;
        // Stays inside the text, since SeparatorLength leaves at least one character after the
        // separator.
        i += separator;
        if (characters[i] != '(' && characters[i] != ')')
            result += startsWord ? Upper(characters[i]) : characters[i];
    }
    return Utf8::Encode(result);
}

std::string Camelize(std::string_view text)
{
    return MapFirst(Pascalize(text), Lower);
}

std::string SafeSubstring(std::string_view text, int startIndex, int length)
{
    const std::u32string characters = Utf8::Decode(text);
    // These tests come before the one for a negative start, so a length of 0 gives an empty text
    // even then. They also keep substr from throwing for a start past the end; a length past the
    // end it cuts by itself.
    if (length <= 0 || startIndex >= std::ssize(characters))
        return {};
    if (startIndex < 0)
        return std::string(text);
    return Utf8::Encode(characters.substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length)));
}

std::string Tabify(std::string_view text, int indent)
{
    // A negative indent would otherwise turn into a huge unsigned count.
    return std::string(static_cast<std::size_t>(std::max(indent, 0)), '\t').append(text);
}

std::string RemoveSpecialCharacters(std::string_view text)
{
    std::string result(text);
    // Works on bytes: a character beyond ASCII disappears whole, as none of its bytes is in the
    // table.
    std::erase_if(result, [](char character)
                  { return character != '_' && LettersAndDigits.find(character) == std::string_view::npos; });
    return result;
}

std::string RandomString(int length)
{
    if (length < 0)
        throw ArgumentOutOfRangeException("The length of a text cannot be negative");

    // One generator per thread, so calls need no lock.
    thread_local Random random;
    std::string result(static_cast<std::size_t>(length), ' ');
    for (char& character : result)
        character = LettersAndDigits[static_cast<std::size_t>(random.Next(0, std::ssize(LettersAndDigits)))];
    return result;
}

std::optional<std::int64_t> FindEnumerator(const TypeInfo& enumeration, std::string_view name)
{
    // Names must match exactly, and the first of several equal ones wins.
    const auto found = std::ranges::find(enumeration.Enumerators(), name, &TypeInfo::Enumerator::Name);
    return found == enumeration.Enumerators().end() ? std::nullopt : std::optional(found->Number);
}

} // namespace Quor::Utils::StringUtils
