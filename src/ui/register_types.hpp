// The classes of the UI framework that are found by name or by what they derive from.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Quor
{

void RegisterUITypes(Vessa::TypeRegistry& types);

} // namespace Quor
