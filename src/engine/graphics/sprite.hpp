// A picture from an SVG file. It has no pixels of its own: it is rasterised at the size that it has on the screen.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/storage/asset.hpp"

namespace Vessa
{

class Bitmap;

/// The edges of a sliced sprite that keep their size, in SVG pixels.
struct SpriteBorder
{
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool IsEmpty() const { return Left + Top + Right + Bottom <= 0; }
};

class Sprite : public Asset, public std::enable_shared_from_this<Sprite>
{
public:
    /// SVG pixels to a unit of the world.
    static constexpr float PixelsPerUnit = 100;

    /// Throws FormatException for what is not an SVG with a size.
    static std::shared_ptr<Sprite> Parse(std::string_view svg);

    /// In SVG pixels.
    Vector2 Size() const { return size; }
    /// In world units, around the pivot.
    Rect LocalRect() const;
    const SpriteBorder& Border() const { return border; }
    /// The colour in which a backdrop goes on below its bottom edge.
    std::optional<Color> ColorBelow() const { return colorBelow; }

    /// Stretched to exactly that many pixels. Any thread may call it.
    Bitmap Rasterize(int width, int height) const;

    static void Describe(Type<Sprite>& type);

private:
    /// The document from just after "<svg", without the root's width and height.
    std::string unsizedSvg;
    Vector2 size;
    /// In SVG pixels from the top left.
    Vector2 pivot;
    SpriteBorder border;
    std::optional<Color> colorBelow;
};

} // namespace Vessa
