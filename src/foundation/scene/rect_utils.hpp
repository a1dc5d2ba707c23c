// Scaling of rectangles, and the part of the screen that a box covers.
#pragma once

#include "engine/core/math.hpp"
#include "foundation/quor.hpp"

namespace Vessa
{
class Camera;
} // namespace Vessa

namespace Quor::RectUtils
{

/// Multiplies the distance of each edge from the pivot, or from the centre. A negative factor gives a negative size.
Rect ScaleSizeBy(const Rect& rect, float scale);
Rect ScaleSizeBy(const Rect& rect, float scale, Vector2 pivotPoint);
Rect ScaleSizeBy(const Rect& rect, Vector2 scale);
Rect ScaleSizeBy(const Rect& rect, Vector2 scale, Vector2 pivotPoint);

/// In pixels from the top left of the screen, unlike the camera's own points.
Rect BoundsToProjectedRectangle(const Bounds& box, const Camera& camera);

} // namespace Quor::RectUtils
