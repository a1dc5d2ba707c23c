// JSON as an object model, with members in their written order. Include <nlohmann/json.hpp> where you work on one.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Vessa
{

using Json = nlohmann::ordered_json;

/// Deeper documents are refused, so that no walk over one can run out of stack.
inline constexpr int MaxJsonDepth = 128;

/// Throws FormatException, saying where the text went wrong.
Json ParseJson(std::string_view text);

/// Compact, or indented by two spaces. Bytes that are not UTF-8 become the replacement character.
std::string WriteJson(const Json& json, bool indented = false);

} // namespace Vessa
