/*
 * Turns any text into C++ source: a quoted literal, or a member name that is unique within one
 * MemberNames. A name is camelized, stripped, checked against the reserved words and then numbered
 * until the set accepts it, so one MemberNames has to serve a whole class.
 */
#include "ui/generator/cpp_spelling.hpp"

#include "foundation/text/string_utils.hpp"

#include <fmt/core.h>

namespace Quor::CppSpelling
{
namespace
{

/// The keywords, and the standard library's macros in lower case, each between spaces.
constexpr std::string_view ReservedWords =
    " alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class"
    " co_await co_return co_yield compl concept const const_cast consteval constexpr constinit continue decltype"
    " default delete do double dynamic_cast else enum errno explicit export extern false float for friend goto if"
    " inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public"
    " register reinterpret_cast requires return short signed sizeof static static_assert static_cast stderr stdin"
    " stdout struct switch template this thread_local throw true try typedef typeid typename union unsigned using"
    " virtual void volatile wchar_t while xor xor_eq ";

// The spaces on both sides make the search match whole words: "int" is refused, "in" passes.
bool IsUsable(const std::string& name)
{
    const bool startsWithLetter = !name.empty() && name.front() >= 'a' && name.front() <= 'z';
    return startsWithLetter && ReservedWords.find(" " + name + " ") == std::string_view::npos;
}

} // namespace

std::string StringLiteral(std::string_view text)
{
    std::string literal = "\"";
    for (const char character : text)
    {
        // Where char is signed, a UTF-8 byte above 127 is negative and would pass for a control
        // character.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\')
            literal += '\\';
        // An octal escape ends after three digits, so a line feed before "7" becomes \0127 and
        // still reads back as two characters.
        literal += byte < ' ' ? fmt::format("\\{:03o}", byte) : std::string(1, character);
    }
    return literal + '"';
}

std::string MemberNames::Take(std::string_view objectName)
{
    using namespace Utils::StringUtils;
    std::string stem = RemoveSpecialCharacters(Camelize(objectName));
    if (!IsUsable(stem))
        stem = "child" + ToUpperFirst(stem);

    std::string name = stem;
    // insert refuses a taken name, so a second "playButton" becomes "playButton2", which is then
    // taken too.
    for (int number = 2; !taken.insert(name).second; ++number)
        name = stem + std::to_string(number);
    return name;
}

} // namespace Quor::CppSpelling
