/*
 * Draws what lies behind the world in screen pixels. Backdrop::Draw checks the sprite, clips to
 * the area and calls DrawClipped, in which Sky fills the screen with one copy and ParallaxLayer
 * lays copies side by side. Sizes and positions are rounded to whole pixels first, so that
 * neighbouring copies meet exactly.
 */
#include "engine/graphics/backdrop.hpp"

#include "engine/core/clock.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/types/type.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

/// Where the view lies on the screen: all of it, or the band across a window taller than wide.
Rect ScreenOf(const View& view, const World& world)
{
    const Rect shown = Camera::ScreenArea(world);
    return {shown.x, shown.y, view.Area.width * view.PixelsPerUnit, view.Area.height * view.PixelsPerUnit};
}

} // namespace

Bounds Backdrop::LocalBounds() const
{
    // Without an area the bounds are empty, so it is Touches that tells where the backdrop shows.
    const Rect area = Area.value_or(Rect{});
    return {area.Center(), area.Size()};
}

bool Backdrop::Touches(const Rect& area, const Affine& toWorld) const
{
    // Only the object's position counts for the area; its rotation and scale leave it alone.
    return !Area || Affine::Translation(toWorld.Origin).Enclose(*Area).Overlaps(area);
}

void Backdrop::Draw(DrawList& list, const View& view, const Affine& toWorld) const
{
    if (!Sprite)
        return;

    // Ahead of need, the list reaches beyond the screen. The backdrop is then drawn as if the camera were in its area.
    const bool clipped = Area && Touches(view.Area, toWorld);
    // The pop below depends on the same flag, so the list gets its earlier clip back.
    if (clipped)
        list.PushClip((view.WorldToScreen * Affine::Translation(toWorld.Origin)).Enclose(*Area));
    DrawClipped(list, view, toWorld);
    if (clipped)
        list.PopClip();
}

void Backdrop::Describe(Type<Backdrop>& type)
{
    type.Base<Renderer>()
        .Field("Sprite", &Backdrop::Sprite)
        .Field("Color", &Backdrop::Color)
        .Field("Area", &Backdrop::Area);
}

void Sky::DrawClipped(DrawList& list, const View& view, const Affine& /*toWorld*/) const
{
    const Rect screen = PixelRect::Nearest(ScreenOf(view, GetWorld())).ToRect();
    // The larger ratio covers the screen: for 1600 by 900 and a sprite of 800 by 600 it is 2, not
    // 1.5, and 150 pixels stick out above and below.
    const float scale = std::max(screen.width / Sprite->Size().x, screen.height / Sprite->Size().y);
    list.DrawPixels(*Sprite, PixelRect::Nearest(Rect::Around(screen.Center(), Sprite->Size() * scale)), list.Clip(),
                    Color);
}

void ParallaxLayer::DrawClipped(DrawList& list, const View& view, const Affine& toWorld) const
{
    // The lengths of the axes carry the object's scale but not its rotation or mirroring.
    const Vector2 units = Sprite->LocalRect().Size() * Vector2{toWorld.X.Length(), toWorld.Y.Length()};
    const PixelRect size = PixelRect::Nearest(Rect::FromCorners({}, units * view.PixelsPerUnit));
    // A width of zero would break the remainders below, and the loop would never end.
    if (size.IsEmpty())
        return;

    const Rect screen = ScreenOf(view, GetWorld());
    // At a factor of 0.5 and 32 pixels a unit, an object 10 units right of the camera is shifted
    // by 160 pixels instead of 320.
    Vector2 shift = (toWorld.Origin - view.Area.Center()) * Factor * view.PixelsPerUnit;
    // A shift by a whole width looks the same, so only the remainder is kept. It is taken before
    // the cast to float, which keeps a long running time from making the movement coarse.
    shift.x += static_cast<float>(std::fmod(GetClock().Time() * Drift * view.PixelsPerUnit, size.Width()));
    const Vector2 corner = Vector2{screen.x + screen.width / 2, screen.y + screen.height * Baseline} + shift;
    const PixelRect first = PixelRect::Nearest(Rect::FromCorners(corner, corner));

    const PixelRect clip = list.Clip();
    // The remainder of a negative number is negative in C++, hence the added width. With the clip
    // at 0, the first copy at 30 and a width of 100, -30 becomes 70, and the copies start at -70
    // and 30.
    const int phase = ((clip.Left - first.Left) % size.Width() + size.Width()) % size.Width();
    for (int left = clip.Left - phase; left < clip.Right; left += size.Width())
        list.DrawPixels(*Sprite, {left, first.Bottom, left + size.Width(), first.Bottom + size.Height()}, clip, Color);
    // Fills from the bottom of the clip up to the sprite's lower edge, across the whole clip, in
    // the same tint as the sprite.
    if (const auto below = Sprite->ColorBelow())
        list.FillPixels({clip.Left, clip.Bottom, clip.Right, first.Bottom}, *below * Color);
}

void ParallaxLayer::Describe(Type<ParallaxLayer>& type)
{
    type.Base<Backdrop>()
        .Field("Factor", &ParallaxLayer::Factor)
        .Field("Baseline", &ParallaxLayer::Baseline)
        .Field("Drift", &ParallaxLayer::Drift);
}

} // namespace Vessa
