// The components of the platformer kit that scenes and templates can name.
#pragma once

#include "kits/kits.hpp"

namespace Kits
{

void RegisterPlatformerTypes(TypeRegistry& types);

} // namespace Kits
