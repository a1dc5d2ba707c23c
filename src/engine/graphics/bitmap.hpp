// A rectangle of pixels in memory: a rasterised sprite or text, or a whole frame.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <span>
#include <vector>

namespace Vessa
{

/// Whole pixels, with y up as everywhere on the screen. The greatest edges do not belong to it.
struct PixelRect
{
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;

    /// Each edge goes to the nearest line between pixels, so rectangles that touch still do.
    static PixelRect Nearest(const Rect& rect);
    /// Every pixel that the rectangle reaches into.
    static PixelRect Covering(const Rect& rect);

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Top - Bottom; }
    constexpr bool IsEmpty() const { return Right <= Left || Top <= Bottom; }
    PixelRect Intersection(const PixelRect& other) const;
    Rect ToRect() const;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Bitmap
{
public:
    /// 0xAARRGGBB, with the colour already multiplied by the alpha.
    using Pixel = std::uint32_t;

    /// The columns of one row that show at all, and its longest opaque stretch, which lies among them.
    struct Spans
    {
        int VisibleBegin = 0;
        int OpaqueBegin = 0;
        int OpaqueEnd = 0;
        int VisibleEnd = 0;
    };

    Bitmap() = default;
    /// All transparent.
    Bitmap(int width, int height);

    static Pixel Premultiply(Color32 color);

    int Width() const { return width; }
    int Height() const { return height; }
    PixelRect Area() const { return {0, 0, width, height}; }

    /// The top row first, as image files and graphics cards have it.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Row 0 is the bottom one.
    Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(height - 1 - y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(height - 1 - y) * width; }

    /// The pixel under a point, from the bottom left. Throws ArgumentOutOfRangeException outside the bitmap.
    Color32 At(Vector2 point) const;

    /// Once the pixels are final: lets painting skip what is clear and copy what is opaque.
    void FindSpans();
    Spans SpansOf(int y) const { return spans.empty() ? Spans{0, 0, 0, width} : spans[static_cast<std::size_t>(y)]; }

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    std::vector<Spans> spans;
};

} // namespace Vessa
