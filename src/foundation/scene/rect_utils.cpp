#include "foundation/scene/rect_utils.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/scene/world.hpp"

namespace Quor::RectUtils
{

Rect ScaleSizeBy(const Rect& rect, float scale)
{
    return ScaleSizeBy(rect, scale, rect.Center());
}

Rect ScaleSizeBy(const Rect& rect, float scale, Vector2 pivotPoint)
{
    return ScaleSizeBy(rect, Vector2{scale, scale}, pivotPoint);
}

Rect ScaleSizeBy(const Rect& rect, Vector2 scale)
{
    return ScaleSizeBy(rect, scale, rect.Center());
}

Rect ScaleSizeBy(const Rect& rect, Vector2 scale, Vector2 pivotPoint)
{
    const auto scaled = [&](Vector2 corner) { return (corner - pivotPoint) * scale + pivotPoint; };
    return Rect::FromCorners(scaled(rect.Min()), scaled(rect.Max()));
}

Rect BoundsToProjectedRectangle(const Bounds& box, const Camera& camera)
{
    const float screenHeight = camera.GetWorld().ScreenSize().y;
    const auto project = [&](Vector3 corner)
    {
        const Vector3 point = camera.WorldToScreenPoint(corner);
        return Vector3(point.x, screenHeight - point.y);
    };

    Bounds covered{.Center = project(box.Min())};
    for (const float x : {box.Min().x, box.Max().x})
    {
        for (const float y : {box.Min().y, box.Max().y})
        {
            for (const float z : {box.Min().z, box.Max().z})
                covered.Encapsulate(project({x, y, z}));
        }
    }
    return Rect::FromCorners(covered.Min().XY(), covered.Max().XY());
}

} // namespace Quor::RectUtils
