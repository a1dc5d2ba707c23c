// The list of the layers that make up the application.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Verdalis
{

/// Every layer's types, from the bottom up.
void RegisterModules(Vessa::TypeRegistry& types);

} // namespace Verdalis
