// Turns the bytes of a text file into UTF-8.
#pragma once

#include <string>

namespace Quor::Utils
{

/// A byte-order mark names UTF-8, UTF-16 or UTF-32, and is dropped. Without one the bytes are taken as UTF-8.
std::string DecodeText(std::string bytes);

} // namespace Quor::Utils
