/*
 * Draws a marked-up text in the world, from a layout in the object's own units.
 */
#include "engine/widgets/text_mesh.hpp"

#include "engine/types/type.hpp"

namespace Vessa
{

Bounds TextMesh::LocalBounds() const
{
    const Rect& extent = LayOut().Extent;
    // The outline sticks out on both sides, so its width counts twice.
    return {extent.Center(), extent.Size() + Vector2{2, 2} * Style.OutlineWidth};
}

void TextMesh::Draw(DrawList& list, const View& view, const Affine& toWorld) const
{
    LayOut();
    block.Draw(GetWorld(), list, view.WorldToScreen * toWorld, Color, Vessa::Color::White());
}

const TextLayout& TextMesh::LayOut() const
{
    // Shifts the box so that the origin is the anchor: centred, a MaxWidth of 4 spans -2 to 2.
    return block.LayOut(GetWorld(), text, Style, {.x = -MaxWidth * FractionsOf(Style.Alignment).x, .width = MaxWidth});
}

void TextMesh::Describe(Type<TextMesh>& type)
{
    type.Base<Renderer>()
        .Field("Text", &TextMesh::text)
        .Field("Color", &TextMesh::Color)
        .Field("MaxWidth", &TextMesh::MaxWidth);
    Typography::DescribeIn(type);
}

} // namespace Vessa
