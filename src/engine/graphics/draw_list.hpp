// One frame, as the quads to paint from back to front. The screen is measured in pixels from its bottom left corner.
// Each call takes a shape in the caller's own units and the map from those to the screen, which may turn or mirror it.
#pragma once

#include "engine/graphics/affine.hpp"
#include "engine/graphics/bitmap.hpp"

#include <memory>
#include <string_view>

namespace Vessa
{

class Font;
class RasterCache;
class Sprite;

struct Quad
{
    /// Null for a flat colour.
    std::shared_ptr<const Bitmap> Image;
    /// The part of the image to paint, and the map from the image's pixels to the screen's.
    PixelRect Source;
    Affine ToScreen;
    Color32 Tint;
    PixelRect Clip;
};

struct TextStyle
{
    /// In the caller's units, like the outline's width.
    float Size = 1;
    Vessa::Color Color = Vessa::Color::White();
    float OutlineWidth = 0;
    Vessa::Color OutlineColor = Vessa::Color::Black();
};

/// How badly a list needs the rasters that are not made yet.
enum class RasterNeed
{
    /// Waits for each of them.
    Exact,
    /// Takes a coarse stand-in for a large one rather than hold up the frame.
    Prompt,
    /// Only has them made in the background. Such a list stays empty.
    Ahead,
};

class DrawList
{
public:
    /// Whatever lies outside the area is left out.
    DrawList(RasterCache& cache, PixelRect area, RasterNeed need);

    /// Says how many pixels the caller's unit measures in the calls that follow, when no animation is scaling it.
    /// Upright things of that scale are rasterised to the pixel; the others share a few sizes, so that a changing scale
    /// does not rasterise in every frame. What rests stretched gives each axis's share of that scale.
    void SetRestingScale(float pixelsPerUnit, Vector2 stretch = {1, 1});

    /// Upright things move by whole pixels, which keeps them sharpest, unless this is turned off.
    void SetSnapping(bool value) { snapping = value; }

    void FillRect(const Rect& rect, const Affine& toScreen, Color color);

    /// Stretches the sprite over the rectangle.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color tint = Color::White());

    /// Stretches only what lies inside the sprite's border. An SVG pixel of the border measures `borderScale` units, or
    /// less where the rectangle is too small for that.
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color tint = Color::White(),
                    float borderScale = 1);

    /// A run on one line, whose baseline starts at the origin.
    void DrawText(const Font& font, std::string_view run, Vector2 origin, const Affine& toScreen,
                  const TextStyle& style);

    /// For things that must meet exactly: rasterises the sprite to the size of `place` and shows what is inside
    /// `shown`.
    void DrawPixels(const Sprite& sprite, const PixelRect& place, const PixelRect& shown, Color tint);
    void FillPixels(const PixelRect& place, Color color);

    /// Until the matching PopClip, nothing shows outside this part of the screen.
    void PushClip(const Rect& screenRect);
    void PopClip();
    const PixelRect& Clip() const { return clips.back(); }

    const std::vector<Quad>& Quads() const { return quads; }

private:
    bool Shows(const Rect& rect, const Affine& toScreen, Color tint) const;
    bool IsAtRest(const Affine& toScreen) const;
    float MovingScale(const Affine& toScreen, Vector2 size) const;
    void Add(std::shared_ptr<const Bitmap> image, const PixelRect& source, const Rect& rect, const Affine& toScreen,
             Color tint);
    void AddRun(const Font& font, std::string_view run, const Affine& toScreen, float size, float outline, Color color);

    RasterCache& cache;
    RasterNeed need;
    std::vector<Quad> quads;
    std::vector<PixelRect> clips;
    float restingScale = 1;
    Vector2 restingStretch{1, 1};
    bool snapping = true;
};

} // namespace Vessa
