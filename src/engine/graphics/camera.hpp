// An upright orthographic view of the world, centred on its object. Screen points are pixels from the bottom left,
// viewport points run from 0 to 1 across the part of the screen that shows the world, and the z of both is the distance
// in front of the camera. A window taller than wide shows the world as a wide screen would, in a band across its
// middle, with bars above and below.
#pragma once

#include "engine/core/color.hpp"
#include "engine/graphics/affine.hpp"
#include "engine/scene/component.hpp"

namespace Vessa
{

/// How the world lies on the screen in the frame that is being drawn.
struct View
{
    /// It shifts by whole pixels, so that things which stand still never shimmer against each other.
    Affine WorldToScreen;
    float PixelsPerUnit = 1;
    /// The part of the world that the screen shows.
    Rect Area;
};

class Camera : public Component
{
public:
    Color BackgroundColor = Color::Black();

    /// The one that is drawn: of the active and enabled cameras, the one that became so last. Empty when there is none.
    static Ref<Camera> Main(World& world);

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value);

    /// The shape of the band that a window taller than wide shows the world in: its width over its height.
    static constexpr float TallWindowAspect = 16.0f / 9;

    /// Where on the screen the world is shown, in pixels: the whole screen unless it is taller than wide.
    static Rect ScreenArea(const World& world);

    /// The shown part's width over its height.
    float Aspect() const;
    float PixelsPerUnit() const;
    /// In world units.
    Vector2 ViewSize() const;
    Rect ViewRect() const;

    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

    View DrawnView() const;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Type<Camera>& type);

private:
    float orthographicSize = 5;
};

} // namespace Vessa
