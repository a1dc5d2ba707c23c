/*
 * Turns drawing calls into quads, appended in painting order. Most calls ask Shows first, then
 * choose a raster size: exact pixels for what rests at the resting scale, or one of a few coarse
 * steps from MovingScale for the rest. The cache supplies the raster, and Add joins the maps and
 * stamps the current clip on the quad. SetRestingScale therefore has to precede the calls it
 * describes, and each PushClip needs its PopClip.
 */
#include "engine/graphics/draw_list.hpp"

#include "engine/graphics/raster_cache.hpp"
#include "engine/graphics/sprite.hpp"

#include <algorithm>
#include <array>

namespace Vessa
{
namespace
{

/// Differences of scale, and angles in radians, below this do not show.
constexpr float Tolerance = 1e-3f;

// A small thing that turns or stretches gets more pixels than it covers, which keeps its outline crisp. A large one
// makes do with fewer, to spare memory.
constexpr float SmallPixels = 256 * 256;
// MovingScale multiplies the map's scale by one of these before it rounds up to a power of two.
constexpr float LeastOversamplingOfSmall = 1.3f;
constexpr float LeastOversamplingOfLarge = 0.7f;
/// A thing that shrinks to nothing is not rasterised at ever smaller sizes.
constexpr float LeastPowerOfTwo = -1;

// Caps the size of letters in a raster; AddRun stretches the raster for anything larger.
constexpr float MaxTextPixels = 512;
/// In ems: no letter is wider, or reaches further from its line.
constexpr float LetterReach = 1.5f;

bool IsUpright(const Affine& map)
{
    // The tolerance is relative to the scale of each axis, so tiny and huge maps are judged alike.
    // A quarter turn is not upright, since its X.x is about 0.
    return std::abs(map.X.y) <= Tolerance * std::abs(map.X.x) && std::abs(map.Y.x) <= Tolerance * std::abs(map.Y.y);
}

bool IsMirrored(const Affine& map)
{
    return map.X.x < 0 || map.Y.y < 0;
}

Vector2 Rounded(Vector2 point)
{
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

PixelRect OfSize(Vector2 size)
{
    // A side never falls below one pixel, so a thin shape still has a raster and does not vanish.
    return PixelRect::Nearest({0, 0, std::max(size.x, 1.0f), std::max(size.y, 1.0f)});
}

/// Whole pixels for an upright rectangle. Its size does not depend on its place, so it keeps its raster as it moves.
PixelRect Snap(const Rect& screenRect)
{
    // Rounds the corner and the size apart. A span from 10.4 to 21.0 becomes 10 to 21; moved by
    // 0.2 it becomes 11 to 22, still 11 wide. Rounding both edges would give 11 to 21 and ask for
    // another raster.
    const Vector2 corner = Rounded(screenRect.Min());
    return PixelRect::Nearest(Rect::FromCorners(corner, corner + OfSize(screenRect.Size()).ToRect().Size()));
}

/// Mirrors a rectangle in place, on the axes that the map mirrors.
Affine MirrorLike(const Affine& map, const Rect& rect)
{
    // Enclose loses the direction of the axes, so the signs are put back here. With a centre at x
    // = 50, a mirrored x goes to 100 - x, which keeps the rectangle in its place.
    const Affine mirror = Affine::Scaling({std::copysign(1.0f, map.X.x), std::copysign(1.0f, map.Y.y)});
    return Affine::Translation(rect.Center()) * mirror * Affine::Translation(-rect.Center());
}

/// The four lines that cut one axis of a sliced sprite into three, in its raster and in the rectangle that it fills.
struct Cuts
{
    std::array<int, 4> Source;
    std::array<float, 4> Target;
};

/// The borders are fractions of the sprite.
Cuts Cut(int pixels, float lowBorder, float highBorder, float start, float length, float unitsPerPixel)
{
    // At least one pixel stays in the middle, to be stretched.
    const auto inPixels = [pixels](float border) { return static_cast<int>(std::lround(border * pixels)); };
    // The low border is served first and the high one gets what is left, so low + high is at most
    // pixels - 1.
    const int low = std::min(inPixels(lowBorder), pixels - 1);
    const int high = std::min(inPixels(highBorder), pixels - 1 - low);
    // Shrinks both borders alike when they do not fit. With 100 pixels, borders of 0.2 and 0.3, a
    // length of 25 and one unit per pixel, low is 20, high is 30 and scale is 0.5. The targets are
    // 0, 10, 10, 25, and Add drops the empty middle.
    const float scale = std::min(unitsPerPixel, length / static_cast<float>(std::max(low + high, 1)));
    return {{0, low, pixels - high, pixels},
            {start, start + static_cast<float>(low) * scale, start + length - static_cast<float>(high) * scale,
             start + length}};
}

} // namespace

// The area is the bottom of the clip stack. PopClip never removes it, so Clip always has an entry
// to return.
DrawList::DrawList(RasterCache& cache, PixelRect area, RasterNeed need) : cache(cache), need(need), clips{area} {}

void DrawList::SetRestingScale(float pixelsPerUnit, Vector2 stretch)
{
    restingStretch = stretch;
    // This is a divisor in IsAtRest and MovingScale, so zero, subnormal, NaN and infinite scales
    // are replaced by 1.
    restingScale = std::isnormal(pixelsPerUnit) ? std::abs(pixelsPerUnit) : 1;
}

void DrawList::FillRect(const Rect& rect, const Affine& toScreen, Color color)
{
    if (!Shows(rect, toScreen, color))
        return;
    // An upright fill needs no raster, so it snaps at whatever scale it has, and each edge rounds
    // on its own.
    if (IsUpright(toScreen))
        FillPixels(PixelRect::Nearest(toScreen.Enclose(rect)), color);
    else
        Add(nullptr, {0, 0, 1, 1}, rect, toScreen, color);
}

void DrawList::FillPixels(const PixelRect& place, Color color)
{
    const PixelRect shown = place.Intersection(Clip());
    // Cutting to the clip here is enough to discard a fill outside it: Add ignores an empty
    // source.
    Add(nullptr, shown, shown.ToRect(), {}, color);
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color tint)
{
    if (!Shows(rect, toScreen, tint))
        return;

    // Also at rest is a map that reaches the resting scale once the resting stretch is divided
    // out, so a sprite that rests stretched is rasterised to its own pixels.
    const bool atRest =
        IsAtRest(toScreen) || IsAtRest(toScreen * Affine::Scaling({1 / restingStretch.x, 1 / restingStretch.y}));
    const PixelRect size =
        atRest ? Snap(toScreen.Enclose(rect)) : OfSize(rect.Size() * MovingScale(toScreen, rect.Size()));
    // This runs for a list that is Ahead too: the request is its whole purpose, and Add then
    // discards the quad.
    const auto image = cache.Get(sprite, size.Width(), size.Height(), need);
    if (image && atRest)
        Add(image, image->Area(), size.ToRect(), MirrorLike(toScreen, size.ToRect()), tint);
    else if (image)
        Add(image, image->Area(), rect, toScreen, tint);
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color tint, float borderScale)
{
    const SpriteBorder& border = sprite.Border();
    if (border.IsEmpty() || !(borderScale > 0))
        return DrawSprite(sprite, rect, toScreen, tint);
    if (!Shows(rect, toScreen, tint))
        return;

    // Here the plain resting scale alone counts, because the raster has the sprite's natural size
    // and not that of the rectangle.
    const bool atRest = IsAtRest(toScreen);
    const Vector2 natural = sprite.Size() * borderScale;
    const float rasterScale = atRest ? restingScale : MovingScale(toScreen, natural);
    const PixelRect size = OfSize(natural * rasterScale);
    const auto image =
        cache.Get(sprite, size.Width(), size.Height(), need == RasterNeed::Ahead ? need : RasterNeed::Exact);
    if (!image)
        return;

    // At rest the target is already in screen pixels, so one raster pixel is one unit and the map
    // has nothing left to do but mirror.
    const Rect area = atRest ? Snap(toScreen.Enclose(rect)).ToRect() : rect;
    const Affine areaToScreen = atRest ? MirrorLike(toScreen, area) : toScreen;
    const float unitsPerPixel = atRest ? 1 : 1 / rasterScale;
    const Vector2 whole = sprite.Size();
    const Cuts x =
        Cut(image->Width(), border.Left / whole.x, border.Right / whole.x, area.x, area.width, unitsPerPixel);
    const Cuts y =
        Cut(image->Height(), border.Bottom / whole.y, border.Top / whole.y, area.y, area.height, unitsPerPixel);
    for (std::size_t row = 0; row < 3; ++row)
    {
        for (std::size_t column = 0; column < 3; ++column)
        {
            // Neighbouring pieces share their cut lines, in the source and in the target, so they
            // meet without a gap.
            Add(image, {x.Source[column], y.Source[row], x.Source[column + 1], y.Source[row + 1]},
                Rect::FromCorners({x.Target[column], y.Target[row]}, {x.Target[column + 1], y.Target[row + 1]}),
                areaToScreen, tint);
        }
    }
}

void DrawList::DrawText(const Font& font, std::string_view run, Vector2 origin, const Affine& toScreen,
                        const TextStyle& style)
{
    // An empty run and one of spaces alone both find no other character and leave here.
    if (need == RasterNeed::Ahead || run.find_first_not_of(' ') == std::string_view::npos)
        return;

    // A generous box is much cheaper than measuring the run.
    const float reach = style.Size * LetterReach + style.OutlineWidth;
    // The size counts bytes, and a letter of UTF-8 takes at least one, so the box errs on the wide
    // side.
    const Rect box = Rect::FromCorners({-reach, -reach}, {reach * static_cast<float>(run.size()), reach});
    const Affine fromOrigin = toScreen * Affine::Translation(origin);
    // The outline comes first because quads paint from back to front; the letters then cover its
    // inner part.
    if (style.OutlineWidth > 0 && Shows(box, fromOrigin, style.OutlineColor))
        AddRun(font, run, fromOrigin, style.Size, style.OutlineWidth, style.OutlineColor);
    if (Shows(box, fromOrigin, style.Color))
        AddRun(font, run, fromOrigin, style.Size, 0, style.Color);
}

void DrawList::AddRun(const Font& font, std::string_view run, const Affine& toScreen, float size, float outline,
                      Color color)
{
    const float largestScale = MaxTextPixels / std::max(size, outline);
    // The branch for rest only moves the raster, so it cannot mirror or enlarge. Mirrored runs and
    // those above the cap take the general map instead.
    const bool atRest = IsAtRest(toScreen) && !IsMirrored(toScreen) && restingScale <= largestScale;
    const float scale = atRest ? restingScale : std::min(MovingScale(toScreen, {size, size}), largestScale);
    // A thin outline keeps at least one pixel rather than rounding away to none.
    const int outlinePixels = outline > 0 ? std::max(static_cast<int>(std::lround(outline * scale)), 1) : 0;

    const auto raster = cache.Get(font, run, size * scale, outlinePixels);
    const Affine pixelsToScreen =
        atRest ? Affine::Translation(Rounded(toScreen.Origin)) : toScreen * Affine::Scaling({1 / scale, 1 / scale});
    const PixelRect area = raster->Pixels.Area();
    // The pointer shares ownership of the whole raster but points at its bitmap, so the quad keeps
    // both alive. Subtracting the raster's origin puts the start of the baseline on the run's
    // origin.
    Add({raster, &raster->Pixels}, area, area.ToRect(), pixelsToScreen * Affine::Translation(-raster->Origin), color);
}

void DrawList::DrawPixels(const Sprite& sprite, const PixelRect& place, const PixelRect& shown, Color tint)
{
    // Pushed before the test, which has to see the narrowed clip, and popped on both outcomes. The
    // raster is as large as the whole of place, so parts drawn by separate calls line up.
    clips.push_back(Clip().Intersection(shown));
    if (!Clip().Intersection(place).IsEmpty())
    {
        if (const auto image = cache.Get(sprite, place.Width(), place.Height(), need))
            Add(image, image->Area(), place.ToRect(), {}, tint);
    }
    clips.pop_back();
}

void DrawList::PushClip(const Rect& screenRect)
{
    // Intersecting with the current clip means that a nested one can shrink the visible part but
    // never widen it.
    clips.push_back(Clip().Intersection(PixelRect::Nearest(screenRect)));
}

void DrawList::PopClip()
{
    if (clips.size() > 1)
        clips.pop_back();
}

bool DrawList::Shows(const Rect& rect, const Affine& toScreen, Color tint) const
{
    // Put so that a NaN or an infinity anywhere shows nothing.
    const Rect box = toScreen.Enclose(rect);
    // isnormal refuses a determinant of zero, NaN or infinity, and so a map that flattens the
    // shape. The comparisons are false for NaN.
    return tint.a > 0 && rect.width > 0 && rect.height > 0 && std::isnormal(toScreen.Determinant()) &&
           std::isfinite(box.width * box.height) && !Clip().IsEmpty() && box.Overlaps(Clip().ToRect());
}

bool DrawList::IsAtRest(const Affine& toScreen) const
{
    // Compares sizes without their signs, so a mirrored thing can rest too.
    const auto rests = [this](float scale) { return std::abs(std::abs(scale) / restingScale - 1) <= Tolerance; };
    return snapping && IsUpright(toScreen) && rests(toScreen.X.x) && rests(toScreen.Y.y);
}

float DrawList::MovingScale(const Affine& toScreen, Vector2 size) const
{
    const bool isSmall = size.x * size.y * restingScale * restingScale <= SmallPixels;
    const float least = toScreen.LargestScale() * (isSmall ? LeastOversamplingOfSmall : LeastOversamplingOfLarge);
    // Rounds the needed scale up to a power of two times the resting scale. For a small thing with
    // a resting scale of 1, a map scale of 1 needs 1.3 and gets 2, one of 1.5 needs 1.95 and still
    // gets 2, and 1.6 needs 2.08 and gets 4. A scale of 0.1 stops at 0.5.
    return restingScale * std::exp2(std::max(std::ceil(std::log2(least / restingScale)), LeastPowerOfTwo));
}

void DrawList::Add(std::shared_ptr<const Bitmap> image, const PixelRect& source, const Rect& rect,
                   const Affine& toScreen, Color tint)
{
    if (need == RasterNeed::Ahead || source.IsEmpty() || !(rect.width > 0 && rect.height > 0))
        return;

    const Rect from = source.ToRect();
    Affine fit = Affine::Scaling({rect.width / from.width, rect.height / from.height});
    // Chosen so that the source's lowest corner lands on that of the rectangle; toScreen then
    // applies on top. The source is known not to be empty, so the divisions above are by positive
    // sizes.
    fit.Origin = rect.Min() - fit * from.Min();
    quads.push_back({std::move(image), source, toScreen * fit, Color32::From(tint), Clip()});
}

} // namespace Vessa
