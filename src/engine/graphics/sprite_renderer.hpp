// Draws a sprite with its pivot on the object.
#pragma once

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"

namespace Vessa
{

class SpriteRenderer : public Renderer
{
public:
    std::shared_ptr<Vessa::Sprite> Sprite;
    /// Multiplies the sprite's own colours.
    Vessa::Color Color = Vessa::Color::White();
    /// Mirror it about its pivot.
    bool FlipX = false;
    bool FlipY = false;

    Bounds LocalBounds() const override;
    void Draw(DrawList& list, const View& view, const Affine& toWorld) const override;

    static void Describe(Type<SpriteRenderer>& type);

private:
    Affine Flip() const;
};

} // namespace Vessa
