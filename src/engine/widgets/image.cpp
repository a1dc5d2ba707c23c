/*
 * Draws a tinted rectangle, a whole sprite or a sliced one, depending on the sprite, its border
 * and the fit. The border counts only when stretching.
 */
#include "engine/widgets/image.hpp"

#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/types/type.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

// Contain takes the smaller scale and Cover the larger. A 200 by 100 shape in a 100 by 100 area
// has the scales 0.5 and 1: Contain gives 100 by 50, Cover 200 by 100, both centred.
Rect Fitted(Vector2 shape, const Rect& area, ImageFit fit)
{
    const float across = area.width / shape.x;
    const float upwards = area.height / shape.y;
    const float scale = fit == ImageFit::Cover ? std::max(across, upwards) : std::min(across, upwards);
    return Rect::Around(area.Center(), shape * scale);
}

} // namespace

void Describe(Type<ImageFit>& type)
{
    type.Enumerator("Stretch", ImageFit::Stretch)
        .Enumerator("Contain", ImageFit::Contain)
        .Enumerator("Cover", ImageFit::Cover);
}

void Image::Draw(DrawList& list, const Placement& placement) const
{
    const Rect& area = placement.Area;
    // An area without width or height draws nothing, which also keeps Fitted from a scale of zero
    // or less.
    if (area.width <= 0 || area.height <= 0)
        return;

    const Vessa::Color tint = Color * placement.Tint;
    if (!Sprite)
        list.FillRect(area, placement.ToScreen, tint);
    else if (Fit != ImageFit::Stretch)
        list.DrawSprite(*Sprite, Fitted(Sprite->Size(), area, Fit), placement.ToScreen, tint);
    else if (Sprite->Border().IsEmpty())
        list.DrawSprite(*Sprite, area, placement.ToScreen, tint);
    else
        list.DrawSliced(*Sprite, area, placement.ToScreen, tint, BorderScale);
}

void Image::Describe(Type<Image>& type)
{
    type.Base<Graphic>()
        .Field("Sprite", &Image::Sprite)
        .Field("Fit", &Image::Fit)
        .Field("BorderScale", &Image::BorderScale);
}

} // namespace Vessa
