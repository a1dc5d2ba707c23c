/*
 * Draws a tree of widgets as one renderer in the world. Measuring and drawing each place the tree
 * afresh, with their own transform, in one shared buffer.
 */
#include "engine/widgets/world_canvas.hpp"

#include "engine/graphics/draw_list.hpp"
#include "engine/types/type.hpp"
#include "engine/widgets/graphic.hpp"

namespace Vessa
{

void WorldCanvas::OnCreate()
{
    // Taken once, at creation, so scaling the object later does not change it.
    unitSize = Affine::Drawn(GetTransform()).LargestScale();
}

Bounds WorldCanvas::LocalBounds() const
{
    Bounds bounds;
    // No screen is involved here: the default transform leaves the boxes in the canvas's own
    // units.
    for (const PlacedWidget& widget : Place({}))
    {
        const Rect box = widget.Place.ScreenBounds();
        bounds.Encapsulate(Bounds{box.Center(), box.Size()});
    }
    return bounds;
}

void WorldCanvas::Draw(DrawList& list, const View& view, const Affine& toWorld) const
{
    // Other renderers that are this small are about to grow, and are rasterised for that.
    list.SetRestingScale(view.PixelsPerUnit * unitSize);
    for (const PlacedWidget& widget : Place(view.WorldToScreen * toWorld))
    {
        if (widget.AsGraphic)
            widget.AsGraphic->Draw(list, widget.Place);
    }
}

// Returns the shared buffer itself, which the next call overwrites.
const std::vector<PlacedWidget>& WorldCanvas::Place(const Affine& toScreen) const
{
    placed.clear();
    PlaceWidgets(GetObject(), toScreen, true, placed);
    return placed;
}

void WorldCanvas::Describe(Type<WorldCanvas>& type)
{
    type.Base<Renderer>();
}

} // namespace Vessa
