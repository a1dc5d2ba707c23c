// Asks an object about the methods of its class's table.
#pragma once

#include "engine/types/type_info.hpp"
#include "foundation/quor.hpp"

namespace Quor::ObjectMethodUtils
{

/// Whether it has a public method of that name. Throws InvalidOperationException when it has several.
bool HasFunction(Instance obj, std::string_view name);

} // namespace Quor::ObjectMethodUtils
