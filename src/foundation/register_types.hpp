// The classes of the foundation library that are found by name or by what they derive from.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Quor
{

void RegisterFoundationTypes(Vessa::TypeRegistry& types);

} // namespace Quor
