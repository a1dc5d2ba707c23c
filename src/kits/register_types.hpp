// The classes of the kits that are found by name or by what they derive from.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Kits
{

void RegisterTypes(Vessa::TypeRegistry& types);

} // namespace Kits
