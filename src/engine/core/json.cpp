/*
 * Puts a depth check in front of the nlohmann parser and turns the parser's errors into
 * FormatException, so callers need to catch only that for a malformed text.
 */
#include "engine/core/json.hpp"

#include "engine/core/exceptions.hpp"

#include <nlohmann/json.hpp>

namespace Vessa
{
namespace
{

bool IsTooDeep(std::string_view text)
{
    int depth = 0;
    bool quoted = false;
    // A closing bracket too many takes the depth to -1 and ends the scan; rejecting such a text is
    // left to the parser.
    for (std::size_t i = 0; i < text.size() && depth >= 0; ++i)
    {
        const char character = text[i];
        // Brackets inside a string do not count, and a backslash there skips the next character,
        // so an escaped quote does not end the string.
        if (character == '"')
            quoted = !quoted;
        else if (quoted)
            i += character == '\\' ? 1 : 0;
        else if (character == ']' || character == '}')
            --depth;
        else if ((character == '[' || character == '{') && ++depth > MaxJsonDepth)
            return true;
    }
    return false;
}

} // namespace

Json ParseJson(std::string_view text)
{
    if (IsTooDeep(text))
        throw FormatException("The JSON is nested more than " + std::to_string(MaxJsonDepth) + " levels deep");
    try
    {
        return Json::parse(text);
    }
    catch (const Json::exception& error)
    {
        // What stands before the first blank is the library's own error code.
        const std::string_view message = error.what();
        // Without a blank, find gives npos, and npos + 1 wraps to 0, which keeps the whole
        // message.
        throw FormatException(std::string(message.substr(message.find(' ') + 1)));
    }
}

std::string WriteJson(const Json& json, bool indented)
{
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Vessa
