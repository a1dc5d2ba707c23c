// The content types of the dashboard's files.
#pragma once

#include "foundation/text/ignore_case.hpp"

#include <string>
#include <unordered_map>

namespace Quor::MimeTypes
{

using Table = std::unordered_map<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual>;

/// By extension, with its dot.
const Table& Mappings();

/// "application/octet-stream" for an extension that the table lacks.
std::string Of(const std::string& extension);

} // namespace Quor::MimeTypes
