// Carries a box from an object's own space into the world.
#pragma once

#include "engine/core/math.hpp"

namespace Vessa
{

class Transform;

/// The box with upright faces around the eight corners.
Bounds ToWorldBounds(const Bounds& local, const Transform& transform);

} // namespace Vessa
