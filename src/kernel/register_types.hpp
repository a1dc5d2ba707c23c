// The classes of the kernel that are found by name or by what they derive from.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Quor
{

void RegisterKernelTypes(Vessa::TypeRegistry& types);

} // namespace Quor
