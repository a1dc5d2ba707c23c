// A map of the plane that moves, turns, scales and mirrors: what is left of a transform once depth is dropped.
#pragma once

#include "engine/core/math.hpp"

namespace Vessa
{

class Transform;

struct Affine
{
    /// Where the two unit vectors and the origin end up.
    Vector2 X{1, 0};
    Vector2 Y{0, 1};
    Vector2 Origin;

    static constexpr Affine Translation(Vector2 offset) { return {.Origin = offset}; }
    static constexpr Affine Scaling(Vector2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }
    /// Anticlockwise.
    static Affine Rotation(float degrees);

    /// From an object's own space to the world, at the place where it is drawn this frame.
    static Affine Drawn(const Transform& transform);

    constexpr Vector2 operator*(Vector2 point) const { return X * point.x + Y * point.y + Origin; }

    /// The right one applies first.
    constexpr Affine operator*(const Affine& first) const
    {
        return {X * first.X.x + Y * first.X.y, X * first.Y.x + Y * first.Y.y, *this * first.Origin};
    }

    /// The upright rectangle around the image of a rectangle.
    Rect Enclose(const Rect& rect) const;

    constexpr float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    /// Only for a map whose determinant is not zero.
    Affine Inverse() const;

    /// How much it stretches the axis that it stretches most.
    float LargestScale() const;
    Vector2 Scales() const { return {X.Length(), Y.Length()}; }
};

} // namespace Vessa
