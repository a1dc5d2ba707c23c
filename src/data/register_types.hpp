// The classes of the data services that are found by name or by what they derive from.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Quor
{

void RegisterDataTypes(Vessa::TypeRegistry& types);

} // namespace Quor
