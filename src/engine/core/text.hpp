// The few operations on UTF-8 text that the standard library lacks and every layer needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vessa
{

/// Case is changed letter by letter, the same in every locale; bytes that are not UTF-8 stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// Without any of these characters at either end; ASCII white space unless others are given.
std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\r\f\v");

/// The pieces between separators, empty ones included. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace Vessa
