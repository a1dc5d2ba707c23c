/*
 * Turns the box given by Center and Size into world bounds through the object's transform, and
 * registers the fields by name.
 */
#include "engine/graphics/collider.hpp"

#include "engine/graphics/world_bounds.hpp"
#include "engine/types/type.hpp"

namespace Vessa
{

Bounds Collider::WorldBounds() const
{
    return ToWorldBounds({Center, Size}, GetTransform());
}

void Collider::Describe(Type<Collider>& type)
{
    type.Base<Component>()
        .Field("Center", &Collider::Center)
        .Field("Size", &Collider::Size)
        .Field("IsTrigger", &Collider::IsTrigger);
}

} // namespace Vessa
