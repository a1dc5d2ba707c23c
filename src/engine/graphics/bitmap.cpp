/*
 * Converts between float rectangles and whole pixels, and keeps the premultiplied pixels of a
 * bitmap. Float edges pass through ToPixel, so odd values end as bounded integers. Premultiply
 * packs a colour into a Pixel and At undoes it for one point. FindSpans scans the finished rows
 * and stores one Spans per row; pixels written afterwards leave those spans stale until it runs
 * again.
 */
#include "engine/graphics/bitmap.hpp"

#include "engine/core/exceptions.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Vessa
{
namespace
{

constexpr int AlphaShift = 24;
constexpr Bitmap::Pixel Opaque = 255;

/// Far beyond any screen, and near enough that differences cannot overflow.
constexpr float FarthestPixel = 1 << 28;

int ToPixel(float whole)
{
    // A cast from NaN or from a float beyond the range of int is undefined, so both cases are
    // dealt with before it.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -FarthestPixel, FarthestPixel));
}

Bitmap::Spans FindSpansOfRow(const Bitmap::Pixel* row, int width)
{
    int begin = 0;
    int end = width;
    while (begin < end && row[begin] == 0)
        ++begin;
    while (begin < end && row[end - 1] == 0)
        --end;

    // Starts with an empty opaque stretch, which a row without opaque pixels keeps. Alphas 0, 128,
    // 255, 255, 0 give {1, 2, 4, 4}. Of equally long stretches the first stays.
    Bitmap::Spans spans{begin, begin, begin, end};
    int runBegin = begin;
    for (int x = begin; x < end; ++x)
    {
        if (row[x] >> AlphaShift != Opaque)
            runBegin = x + 1;
        else if (x + 1 - runBegin > spans.OpaqueEnd - spans.OpaqueBegin)
            spans = {begin, runBegin, x + 1, end};
    }
    return spans;
}

} // namespace

PixelRect PixelRect::Nearest(const Rect& rect)
{
    // Halves go up on both sides of zero, so -0.5 becomes 0 and 0.5 becomes 1. std::round would
    // send them apart.
    const auto nearest = [](float value) { return ToPixel(std::floor(value + 0.5f)); };
    return {nearest(rect.x), nearest(rect.y), nearest(rect.Max().x), nearest(rect.Max().y)};
}

PixelRect PixelRect::Covering(const Rect& rect)
{
    return {ToPixel(std::floor(rect.x)), ToPixel(std::floor(rect.y)), ToPixel(std::ceil(rect.Max().x)),
            ToPixel(std::ceil(rect.Max().y))};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const
{
    return {std::max(Left, other.Left), std::max(Bottom, other.Bottom), std::min(Right, other.Right),
            std::min(Top, other.Top)};
}

Rect PixelRect::ToRect() const
{
    return {static_cast<float>(Left), static_cast<float>(Bottom), static_cast<float>(Width()),
            static_cast<float>(Height())};
}

// A negative size becomes 0. The pixel count reads the clamped members through this->, not the
// parameters of the same name.
Bitmap::Bitmap(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height))
{
}

Bitmap::Pixel Bitmap::Premultiply(Color32 color)
{
    // Adding half the divisor rounds to the nearest value: 255 at alpha 128 gives 32767 / 255 =
    // 128.
    const auto scaled = [&](Pixel channel) { return (channel * color.a + Opaque / 2) / Opaque; };
    return Pixel{color.a} << AlphaShift | scaled(color.r) << 16 | scaled(color.g) << 8 | scaled(color.b);
}

Color32 Bitmap::At(Vector2 point) const
{
    if (!Area().ToRect().Contains(point))
        throw ArgumentOutOfRangeException(fmt::format("({}, {}) is outside {}x{}", point.x, point.y, width, height));

    const Pixel pixel = Row(static_cast<int>(point.y))[static_cast<int>(point.x)];
    const Pixel alpha = pixel >> AlphaShift;
    // Divides the alpha back out, rounding down; a clear pixel has no colour left to recover and
    // must not divide by zero.
    const auto plain = [&](int shift)
    { return static_cast<std::uint8_t>(alpha == 0 ? 0 : (pixel >> shift & Opaque) * Opaque / alpha); };
    return {plain(16), plain(8), plain(0), static_cast<std::uint8_t>(alpha)};
}

void Bitmap::FindSpans()
{
    spans.clear();
    for (int y = 0; y < height; ++y)
        spans.push_back(FindSpansOfRow(Row(y), width));
}

} // namespace Vessa
