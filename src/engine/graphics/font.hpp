// A TrueType font. Sizes are the height of the em, in any unit: every measure is proportional to the size, so a text
// that is laid out once fits on every screen.
#pragma once

#include "engine/graphics/bitmap.hpp"
#include "engine/storage/asset.hpp"

namespace Vessa
{

class Typeface;
class World;

class Font : public Asset, public std::enable_shared_from_this<Font>
{
public:
    /// White letters, and the point of the bitmap at which their baseline starts.
    struct Raster
    {
        Bitmap Pixels;
        Vector2 Origin;
    };

    /// Without a typeface it is the placeholder, which draws a box for each letter.
    Font();
    explicit Font(std::unique_ptr<Typeface> typeface);
    ~Font() override;

    /// The application's own font; never null.
    static const std::shared_ptr<Font>& Default(World& world, bool bold = false);

    /// From the baseline up to the top of a line and down to its bottom; both are positive.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const { return Ascent(size) + Descent(size); }

    /// How far a run of UTF-8 on one line moves the pen, with kerning and with the spaces at its ends.
    float Measure(std::string_view run, float size) const;

    /// In pixels. With an outline, only the band of that width on both sides of the letters' edges.
    Raster Rasterize(std::string_view run, float size, int outline) const;

    static void Describe(Type<Font>& type);

private:
    std::unique_ptr<Typeface> typeface;
};

} // namespace Vessa
