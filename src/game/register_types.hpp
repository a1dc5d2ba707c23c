// The classes of the game that are found by name or by what they derive from.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Verdalis
{

void RegisterTypes(Vessa::TypeRegistry& types);

} // namespace Verdalis
