// The framework speaks the engine's vocabulary without qualifying it.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Quor
{
using namespace Vessa;
} // namespace Quor
