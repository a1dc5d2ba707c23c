// The current world's random numbers, for templates that should not have to include the whole world.
#pragma once

#include "foundation/quor.hpp"

namespace Quor
{

/// From 0 up to, and without, 1. Main thread only.
float WorldRandomValue();

} // namespace Quor
