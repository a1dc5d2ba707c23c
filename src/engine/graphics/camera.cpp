/*
 * Maps between the world and the screen area that shows it. The scale comes from the height of
 * ScreenArea and the orthographic size, and the point conversions and DrawnView build on that
 * scale. Active cameras register themselves in the world's Graphics, in the order of their
 * activation, and Main reads that list.
 */
#include "engine/graphics/camera.hpp"

#include "engine/graphics/graphics.hpp"
#include "engine/scene/world.hpp"
#include "engine/types/type.hpp"

#include <cmath>

namespace Vessa
{
namespace
{

constexpr float LeastOrthographicSize = 0.01f;

} // namespace

Ref<Camera> Camera::Main(World& world)
{
    const auto& cameras = world.Get<Graphics>().cameras;
    // OnActivate appends, so the back is the latest; when it leaves, the one before takes over.
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::SetOrthographicSize(float value)
{
    // NaN fails the comparison and also ends as the least size, which keeps PixelsPerUnit from
    // dividing by zero.
    orthographicSize = value > LeastOrthographicSize ? value : LeastOrthographicSize;
}

Rect Camera::ScreenArea(const World& world)
{
    const Vector2 screen = world.ScreenSize();
    if (screen.y <= screen.x)
        return Rect::FromCorners({}, screen);
    // Whole pixels, so that the bars stay sharp.
    const float height = std::round(screen.x / TallWindowAspect);
    // A 900x1600 window gets a band 506 high (900 / (16/9) = 506.25) that starts at y = 547.
    return {0, std::round((screen.y - height) / 2), screen.x, height};
}

float Camera::Aspect() const
{
    const Rect area = ScreenArea(GetWorld());
    return area.width / area.height;
}

float Camera::PixelsPerUnit() const
{
    // The view is twice the orthographic size high: 1080 pixels at size 5 make 108 pixels per
    // unit.
    return ScreenArea(GetWorld()).height / (2 * orthographicSize);
}

Vector2 Camera::ViewSize() const
{
    return Vector2{Aspect(), 1} * (2 * orthographicSize);
}

Rect Camera::ViewRect() const
{
    return Rect::Around(GetTransform().Position().XY(), ViewSize());
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    const Vector3 offset = point - GetTransform().Position();
    return {offset.XY() * PixelsPerUnit() + ScreenArea(GetWorld()).Center(), offset.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const
{
    const Vector3 onScreen = WorldToScreenPoint(point);
    const Rect area = ScreenArea(GetWorld());
    return {(onScreen.x - area.x) / area.width, (onScreen.y - area.y) / area.height, onScreen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const
{
    // The inverse of WorldToScreenPoint: z is a distance from the camera and is not scaled.
    return GetTransform().Position() +
           Vector3((point.XY() - ScreenArea(GetWorld()).Center()) / PixelsPerUnit(), point.z);
}

View Camera::DrawnView() const
{
    const float scale = PixelsPerUnit();
    const Vector2 center = GetTransform().DrawnPosition().XY();
    // Solves center * scale + origin = middle of the area. Rounding the origin below can put drawn
    // things up to half a pixel off this exact result on each axis.
    const Vector2 origin = ScreenArea(GetWorld()).Center() - center * scale;
    return {.WorldToScreen = {{scale, 0}, {0, scale}, {std::round(origin.x), std::round(origin.y)}},
            .PixelsPerUnit = scale,
            .Area = Rect::Around(center, ViewSize())};
}

void Camera::OnActivate()
{
    GetWorld().Get<Graphics>().cameras.emplace_back(this);
}

void Camera::OnDeactivate()
{
    std::erase(GetWorld().Get<Graphics>().cameras, Ref(this));
}

void Camera::Describe(Type<Camera>& type)
{
    type.Base<Component>()
        .Property("OrthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Field("BackgroundColor", &Camera::BackgroundColor);
}

} // namespace Vessa
