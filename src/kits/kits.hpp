// The kits speak the engine's vocabulary without qualifying it.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Kits
{
using namespace Vessa;
} // namespace Kits
