/*
 * Carries out the rotations through glm and the growing of boxes by their corners. Quaternions are
 * converted to glm's type for each product and back again, and Euler and EulerAngles must agree on
 * the order of the three turns.
 */
#include "engine/core/math.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Vessa
{
namespace
{

glm::quat ToGlm(const Quaternion& rotation)
{
    // This constructor of glm takes w first, while Quaternion keeps it last.
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

Quaternion FromGlm(const glm::quat& rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

float ToPositiveDegrees(double radians)
{
    // Rounding must not turn "no rotation" into a full turn.
    constexpr double noise = 1e-4;
    const double degrees = glm::degrees(radians);
    // An angle of -90 becomes 270, while -0.00001 counts as noise and becomes 0 instead of
    // 359.99999.
    return static_cast<float>(degrees < -noise ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees)
{
    // The right-hand factor acts first, so z stands last. EulerAngles takes the angles out of the
    // matrix of this very product.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    // A zero axis stays zero, which leaves x, y and z at 0: IsIdentity then holds and points are
    // not turned.
    const Vector3 unit = axis.Normalized();
    return FromGlm(glm::angleAxis(degrees * RadiansPerDegree, glm::vec3(unit.x, unit.y, unit.z)));
}

Vector3 Quaternion::EulerAngles() const
{
    // Normalized first, because a quaternion that has drifted from unit length would scale the
    // matrix. The first index of a glm matrix is the column.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // Rounding can carry the sine just past 1, where asin would give NaN.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, y and z turn about the same axis: all of that turn is given to y.
    if (std::abs(sinX) > 0.9999999)
        return {sinX > 0 ? 90.0f : 270.0f, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {ToPositiveDegrees(std::asin(sinX)), ToPositiveDegrees(std::atan2(m[2][0], m[2][2])),
            ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::operator*(const Quaternion& first) const
{
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

Vector3 Quaternion::operator*(Vector3 point) const
{
    // Skipping the product returns the point exactly, with no rounding.
    if (IsIdentity())
        return point;
    const glm::vec3 turned = ToGlm(*this) * glm::vec3(point.x, point.y, point.z);
    return {turned.x, turned.y, turned.z};
}

bool Bounds::Contains(Vector3 point) const
{
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

void Bounds::Encapsulate(Vector3 point)
{
    // Both corners are worked out before the assignment, since Min and Max read the fields it
    // changes. On one axis, a box from 0 to 2 that takes in 5 gets center 2.5 and size 5.
    const Vector3 min{std::min(Min().x, point.x), std::min(Min().y, point.y), std::min(Min().z, point.z)};
    const Vector3 max{std::max(Max().x, point.x), std::max(Max().y, point.y), std::max(Max().z, point.z)};
    *this = {(min + max) / 2, max - min};
}

void Bounds::Encapsulate(const Bounds& other)
{
    // The other box may be this one, so its far corner is read before the first call changes
    // anything.
    const Vector3 max = other.Max();
    Encapsulate(other.Min());
    Encapsulate(max);
}

} // namespace Vessa
