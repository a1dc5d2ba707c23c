/*
 * Draws a sprite through one chain of maps: the flip first, then object to world, then world to
 * screen. The bounds go through the same flip, so they match what is drawn.
 */
#include "engine/graphics/sprite_renderer.hpp"

#include "engine/graphics/draw_list.hpp"
#include "engine/types/type.hpp"

namespace Vessa
{

Bounds SpriteRenderer::LocalBounds() const
{
    const Rect rect = Sprite ? Flip().Enclose(Sprite->LocalRect()) : Rect{};
    return {rect.Center(), rect.Size()};
}

void SpriteRenderer::Draw(DrawList& list, const View& view, const Affine& toWorld) const
{
    if (Sprite)
        list.DrawSprite(*Sprite, Sprite->LocalRect(), view.WorldToScreen * toWorld * Flip(), Color);
}

Affine SpriteRenderer::Flip() const
{
    // The pivot is the origin of local space: a sprite from -0.2 to 0.8 flips to -0.8 to 0.2.
    return Affine::Scaling({FlipX ? -1.0f : 1.0f, FlipY ? -1.0f : 1.0f});
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type)
{
    type.Base<Renderer>()
        .Field("Sprite", &SpriteRenderer::Sprite)
        .Field("Color", &SpriteRenderer::Color)
        .Field("FlipX", &SpriteRenderer::FlipX)
        .Field("FlipY", &SpriteRenderer::FlipY);
}

} // namespace Vessa
