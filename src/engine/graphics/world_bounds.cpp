/*
 * Maps the centre of a box, then adds up how far its three mapped edges reach along each world
 * axis.
 */
#include "engine/graphics/world_bounds.hpp"

#include "engine/scene/transform.hpp"

namespace Vessa
{

Bounds ToWorldBounds(const Bounds& local, const Transform& transform)
{
    const Vector3 center = transform.TransformPoint(local.Center);
    Vector3 size;
    for (const Vector3 axis : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)})
    {
        const Vector3 edge = transform.TransformPoint(local.Center + local.Size * axis) - center;
        // Turned by 45 degrees, a 2 by 1 box measures about 2.12 both ways.
        size += Vector3(std::abs(edge.x), std::abs(edge.y), std::abs(edge.z));
    }
    return {center, size};
}

} // namespace Vessa
