/*
 * Builds and inverts maps of the plane, each held as the images of the two unit vectors and of the
 * origin. Drawn folds a chain of transforms into one such map, using the multiplication in the
 * header, where the right factor applies first.
 */
#include "engine/graphics/affine.hpp"

#include "engine/scene/transform.hpp"

#include <algorithm>

namespace Vessa
{

Affine Affine::Rotation(float degrees)
{
    const float sine = std::sin(degrees * RadiansPerDegree);
    const float cosine = std::cos(degrees * RadiansPerDegree);
    return {{cosine, sine}, {-sine, cosine}, {}};
}

Affine Affine::Drawn(const Transform& transform)
{
    Affine toWorld;
    // Climbs from the object to its root. Each parent is multiplied on the left, so that it
    // applies after everything below it.
    for (const Transform* node = &transform; node; node = node->Parent())
    {
        // Scale first, then rotation, then position. Depth is dropped at each level.
        Affine local = Scaling(node->LocalScale().XY());
        if (const Quaternion rotation = node->LocalRotation(); !rotation.IsIdentity())
        {
            local.X = (rotation * Vector3(local.X)).XY();
            local.Y = (rotation * Vector3(local.Y)).XY();
        }
        local.Origin = node->DrawnLocalPosition().XY();
        toWorld = local * toWorld;
    }
    return toWorld;
}

Rect Affine::Enclose(const Rect& rect) const
{
    // The extents of both turned sides add up on each axis: a 4 by 2 rectangle turned by 90
    // degrees gets 2 by 4.
    const Vector2 size{std::abs(X.x * rect.width) + std::abs(Y.x * rect.height),
                       std::abs(X.y * rect.width) + std::abs(Y.y * rect.height)};
    return Rect::Around(*this * rect.Center(), size);
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    Affine inverse{Vector2{Y.y, -X.y} / determinant, Vector2{-Y.x, X.x} / determinant, {}};
    // The origin is still zero here, so the product only turns and scales. For a scale of 2 and an
    // origin of (6, 0) it gives (3, 0), and the inverse's origin is (-3, 0).
    inverse.Origin = -(inverse * Origin);
    return inverse;
}

float Affine::LargestScale() const
{
    return std::max(X.Length(), Y.Length());
}

} // namespace Vessa
