// The side of the display from which something comes in, or to which it leaves.
#pragma once

#include "foundation/quor.hpp"

namespace Quor
{

enum class TransitionDirection
{
    Default,
    Left,
    Right,
    Up,
    Down,
    Below,
    Above,
};

} // namespace Quor
