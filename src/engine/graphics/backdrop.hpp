// What lies behind a level: a sky, and strips of landscape that slide by more slowly than the world does.
#pragma once

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"

namespace Vessa
{

class Backdrop : public Renderer
{
public:
    std::shared_ptr<Vessa::Sprite> Sprite;
    Vessa::Color Color = Vessa::Color::White();
    /// The part of the world in which it shows, measured from its object. Without one it shows everywhere.
    std::optional<Rect> Area;

    Bounds LocalBounds() const override;
    bool Touches(const Rect& area, const Affine& toWorld) const override;
    void Draw(DrawList& list, const View& view, const Affine& toWorld) const final;

    static void Describe(Type<Backdrop>& type);

protected:
    /// There is a sprite, and the list is clipped to the area.
    virtual void DrawClipped(DrawList& list, const View& view, const Affine& toWorld) const = 0;
};

/// Covers the screen with its sprite, whose proportions it keeps.
class Sky : public Backdrop
{
protected:
    void DrawClipped(DrawList& list, const View& view, const Affine& toWorld) const override;
};

/// Repeats its sprite sideways, and goes on below it in the sprite's own colour for that, if it has one.
class ParallaxLayer : public Backdrop
{
public:
    /// For each axis, 1 moves with the world and 0 stays with the camera.
    Vector2 Factor{0.5f, 0.5f};
    /// The fraction of the view's height that lies below the sprite when the camera is level with the object.
    float Baseline = 0;
    /// Sideways, in world units a second: for clouds.
    float Drift = 0;

    static void Describe(Type<ParallaxLayer>& type);

protected:
    void DrawClipped(DrawList& list, const View& view, const Affine& toWorld) const override;
};

} // namespace Vessa
