/*
 * Walks the tree below a canvas and writes its graphics and controls to a flat list, each with its
 * rectangle, its map to the screen and what it inherited. Place lets the widgets of one object
 * alter the placement, gives the result to that object's entries, and passes a copy down to each
 * active child. Parents are added before their children, so a search for the topmost widget starts
 * at the end of the list.
 */
#include "engine/widgets/placement.hpp"

#include "engine/widgets/graphic.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/selectable.hpp"

namespace Vessa
{
namespace
{

Placement PlaceChild(const SceneObject& child, Placement placement)
{
    const Transform& transform = child.GetTransform();
    const RectTransform* rect = RectTransform::Of(child);
    const Quaternion rotation = transform.LocalRotation();
    const Vector3 scale = transform.LocalScale();
    // The child's x and y axes, scaled, turned and flattened to the plane, then its origin.
    // PositionIn needs the parent's area, so this comes before Area is replaced.
    const Affine toParent{(rotation * Vector3{scale.x, 0}).XY(), (rotation * Vector3{0, scale.y}).XY(),
                          rect ? rect->PositionIn(placement.Area) : transform.LocalPosition().XY()};
    placement.ToScreen = placement.ToScreen * toParent;
    placement.Area = rect ? rect->RectIn(placement.Area) : Rect{};
    return placement;
}

void Place(const SceneObject& object, Placement placement, std::vector<PlacedWidget>& placed)
{
    const std::size_t first = placed.size();
    for (const auto& component : object.Components())
    {
        auto* widget = component->Enabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
        if (!widget)
            continue;
        widget->Influence(placement);
        if (auto* graphic = dynamic_cast<Graphic*>(widget))
            placed.push_back({.AsGraphic = graphic});
        else if (auto* control = dynamic_cast<Selectable*>(widget))
            placed.push_back({.AsControl = control});
        else if (auto* group = dynamic_cast<LayoutGroup*>(widget))
            group->LayOutIfChanged(placement.Area);
    }
    // Done once all components have had their influence, so one that comes after a graphic on the
    // same object still counts for it.
    for (std::size_t i = first; i < placed.size(); ++i)
        placed[i].Place = placement;

    // PositionIn does not bring a layout up to date, so a layout group on this object must have
    // run in the loop above.
    for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling())
    {
        if (child->ActiveSelf())
            Place(*child, PlaceChild(*child, placement), placed);
    }
}

} // namespace

bool Placement::Covers(Vector2 screenPoint) const
{
    // A map that is scaled to nothing has no inverse; such a widget covers no point.
    return ToScreen.Determinant() != 0 && Area.Contains(ToScreen.Inverse() * screenPoint);
}

bool PlacedWidget::Blocks(Vector2 screenPoint) const
{
    return AsGraphic && AsGraphic->BlocksPointer && Place.BlocksPointer && Place.Covers(screenPoint);
}

void PlaceWidgets(const SceneObject& root, const Affine& rootToScreen, bool forDrawing,
                  std::vector<PlacedWidget>& placed)
{
    const RectTransform* rect = RectTransform::Of(root);
    Place(root, {.Area = rect ? rect->GetRect() : Rect{}, .ToScreen = rootToScreen, .IsForDrawing = forDrawing},
          placed);
}

} // namespace Vessa
