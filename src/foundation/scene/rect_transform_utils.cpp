#include "foundation/scene/rect_transform_utils.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>

namespace Quor::Utils::RectTransformUtils
{
namespace
{

constexpr int CornerCount = 4;

/// The first nine presets of both kinds: the points of a grid of three by three, row by row from the top left.
std::optional<Vector2> GridPoint(int preset)
{
    if (preset < 0 || preset >= 9)
        return std::nullopt;
    const int column = preset % 3;
    const int row = preset / 3;
    return Vector2{static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

std::optional<std::pair<Vector2, Vector2>> AnchorsOf(AnchorPresets preset)
{
    using Anchors = std::pair<Vector2, Vector2>;
    switch (preset)
    {
    case AnchorPresets::VertStretchLeft:
        return Anchors({0, 0}, {0, 1});
    case AnchorPresets::VertStretchRight:
        return Anchors({1, 0}, {1, 1});
    case AnchorPresets::VertStretchCenter:
        return Anchors({0.5f, 0}, {0.5f, 1});
    case AnchorPresets::HorStretchTop:
        return Anchors({0, 1}, {1, 1});
    case AnchorPresets::HorStretchMiddle:
        return Anchors({0, 0.5f}, {1, 0.5f});
    case AnchorPresets::HorStretchBottom:
        return Anchors({0, 0}, {1, 0});
    case AnchorPresets::StretchAll:
        return Anchors({0, 0}, {1, 1});
    default:
        const std::optional<Vector2> point = GridPoint(static_cast<int>(preset));
        return point ? std::optional(Anchors(*point, *point)) : std::nullopt;
    }
}

std::ptrdiff_t CountCornersVisibleFrom(const RectTransform& node, const Camera* camera)
{
    if (!camera)
        return 0;
    const Rect screen = Camera::ScreenArea(camera->GetWorld());
    return std::ranges::count_if(node.WorldCorners(), [&](Vector3 corner)
                                 { return screen.Contains(camera->WorldToScreenPoint(corner).XY()); });
}

} // namespace

void SetAnchor(RectTransform& node, AnchorPresets anchor, int offsetX, int offsetY)
{
    node.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    if (const auto anchors = AnchorsOf(anchor))
        node.SetAnchors(anchors->first, anchors->second);
}

void SetPivot(RectTransform& node, PivotPreset preset)
{
    if (const std::optional<Vector2> pivot = GridPoint(static_cast<int>(preset)))
        node.SetPivot(*pivot);
}

bool IsFullyVisibleFrom(const RectTransform& node, const Camera* camera)
{
    return CountCornersVisibleFrom(node, camera) == CornerCount;
}

bool IsVisibleFrom(const RectTransform& node, const Camera* camera)
{
    return CountCornersVisibleFrom(node, camera) > 0;
}

} // namespace Quor::Utils::RectTransformUtils
