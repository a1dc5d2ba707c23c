/*
 * Places the box in the world and hands it out as a solid, together with its motion in this step.
 */
#include "engine/physics/box_collider_2d.hpp"

#include "engine/engine.hpp"

namespace Vessa
{

Rect BoxCollider2D::WorldBox() const
{
    const Transform& transform = GetTransform();
    const Vector2 size = Size * transform.WorldScale().XY();
    // A mirrored object has a negative scale: with a Size of 1 and a scale of -2 the width is
    // still 2.
    return Rect::Around(transform.TransformPoint(Offset).XY(), {std::abs(size.x), std::abs(size.y)});
}

void BoxCollider2D::CollectSolids(const Rect& area, std::vector<Solid>& solids)
{
    if (const Rect box = WorldBox(); box.Overlaps(area))
        solids.push_back({box, OneWay, Motion, this});
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type)
{
    type.Base<Collider2D>()
        .Field("Offset", &BoxCollider2D::Offset)
        .Field("Size", &BoxCollider2D::Size)
        .Field("OneWay", &BoxCollider2D::OneWay);
}

} // namespace Vessa
