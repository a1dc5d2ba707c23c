// Nine places in a rectangle, for texts and for the children of a layout group.
#pragma once

#include "engine/core/math.hpp"

namespace Vessa
{

enum class Alignment
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

void Describe(Type<Alignment>& type);

/// The place as fractions: (0, 0) at the bottom left, (1, 1) at the top right.
Vector2 FractionsOf(Alignment alignment);

} // namespace Vessa
