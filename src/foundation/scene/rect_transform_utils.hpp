// The usual anchors and pivots of a widget by name, and whether a widget is on the screen.
#pragma once

#include "foundation/quor.hpp"

namespace Vessa
{
class Camera;
class RectTransform;
} // namespace Vessa

namespace Quor::Utils
{

enum class AnchorPresets
{
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    /// Leaves the anchors as they are; HorStretchBottom stretches along the bottom.
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

enum class PivotPreset
{
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

namespace RectTransformUtils
{

/// The offsets become the anchored position.
void SetAnchor(RectTransform& node, AnchorPresets anchor, int offsetX = 0, int offsetY = 0);
void SetPivot(RectTransform& node, PivotPreset preset);

/// Whether the camera sees all four corners, or at least one. Without a camera nothing is visible.
bool IsFullyVisibleFrom(const RectTransform& node, const Camera* camera);
bool IsVisibleFrom(const RectTransform& node, const Camera* camera);

} // namespace RectTransformUtils
} // namespace Quor::Utils
