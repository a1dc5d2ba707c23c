// Vectors, rotations and boxes. The world's x runs right and its y up; angles are degrees.
#pragma once

#include "engine/core/type_fwd.hpp"

#include <cmath>

namespace Vessa
{

inline constexpr float Pi = 3.14159265358979323846f;
// Multiply degrees by this before handing them to a function that takes radians.
inline constexpr float RadiansPerDegree = Pi / 180.0f;

// NaN fails both comparisons and comes back as NaN.
constexpr float Clamp01(float value)
{
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

/// Not clamped: a fraction outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction)
{
    // From 10 to 20, a fraction of 0.25 gives 12.5 and 1.5 gives 25. T needs only +, - and a
    // product with a float, so vectors work as well.
    return from + (to - from) * fraction;
}

// Lands exactly on the target once it is within one step: with a step of 3, 0 moves towards 10 to
// reach 3, and 8 reaches 10. The step must not be negative, or the value moves away from the
// target.
constexpr float MoveTowards(float from, float to, float maxStep)
{
    return to - from > maxStep ? from + maxStep : from - to > maxStep ? from - maxStep : to;
}

struct Vector2
{
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    // A vector of length 0 has no direction and stays zero, which avoids a division by zero.
    Vector2 Normalized() const { return Length() > 0 ? *this / Length() : Vector2{}; }

    // Compares exactly, with no tolerance, so results that differ by rounding are unequal.
    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Multiplies component by component; this is not a dot product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float b) { return {a.x * b, a.y * b}; }
    friend constexpr Vector2 operator/(Vector2 a, float b) { return {a.x / b, a.y / b}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }

    static void Describe(Type<Vector2>& type);
};

struct Vector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected and lands on the plane
    // z = 0. The way back must be written out as XY, since it drops z.
    constexpr Vector3(Vector2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}

    static constexpr Vector3 One() { return {1, 1, 1}; }

    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // As for Vector2, the zero vector stays zero, and AngleAxis relies on that.
    Vector3 Normalized() const { return Length() > 0 ? *this / Length() : Vector3{}; }

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float b) { return {a.x * b, a.y * b, a.z * b}; }
    friend constexpr Vector3 operator/(Vector3 a, float b) { return {a.x / b, a.y / b, a.z / b}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }

    static void Describe(Type<Vector3>& type);
};

/// A rotation; the identity unless set. Euler angles turn about z first, then x, then y.
struct Quaternion
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Euler(Vector3 degrees);
    // The axis may have any length, as it is normalized first.
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Each angle from 0 up to 360.
    Vector3 EulerAngles() const;
    // Negating x, y and z undoes the rotation only at unit length, which Euler and AngleAxis give
    // for an axis that is not zero.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // The sign of w does not matter, since w = -1 with no other part is also no rotation.
    constexpr bool IsIdentity() const { return x == 0 && y == 0 && z == 0; }

    // Compares the four numbers and not the rotation: negating all four gives the same rotation,
    // yet compares unequal.
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
    // The product turns by the right-hand rotation first and then by this one, so swapping the
    // factors generally changes the result.
    Quaternion operator*(const Quaternion& first) const;
    Vector3 operator*(Vector3 point) const;

    static void Describe(Type<Quaternion>& type);
};

/// A rectangle from its corner of least x and y.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The corners are not sorted. If max is less than min, the size is negative and Contains holds
    // for no point.
    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vector2 center, Vector2 size)
    {
        // A center of (10, 10) and a size of (4, 2) give the corner (8, 9).
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The least edges belong to the rectangle and the greatest do not.
    constexpr bool Contains(Vector2 point) const
    {
        // Of two rectangles side by side, 0 to 10 and 10 to 20, a point at x = 10 is in the second
        // only, so a shared edge is never counted twice.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const
    {
        // An empty rectangle strictly inside another still overlaps it, though it contains no
        // point: with x = 5 and width 0 against 0 to 10, both 5 < 10 and 0 < 5 hold.
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    static void Describe(Type<Rect>& type);
};

/// A box in space whose faces are parallel to the axes.
struct Bounds
{
    Vector3 Center;
    // The full extent and not half of it: center 5 and size 4 reach from 3 to 7.
    Vector3 Size;

    constexpr Vector3 Min() const { return Center - Size / 2; }
    constexpr Vector3 Max() const { return Center + Size / 2; }

    /// Points on a face are inside.
    bool Contains(Vector3 point) const;
    // Grows the box just enough to take in the point, and never shrinks it on purpose. A default
    // Bounds is a single point at the origin, so growing one keeps the origin inside; start from
    // the first point instead to avoid that.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;

    static void Describe(Type<Bounds>& type);
};

} // namespace Vessa
