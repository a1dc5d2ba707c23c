// The classes of remote access and scripting that are found by name or by what they derive from.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Quor
{

void RegisterRemoteTypes(Vessa::TypeRegistry& types);

} // namespace Quor
