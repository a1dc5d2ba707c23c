// Rotations as arrays of three Euler angles, in degrees.
#pragma once

#include "foundation/scene/vector_utils.hpp"

namespace Quor::Utils::QuaternionUtils
{

inline std::vector<float> ToArray(const Quaternion& rotation)
{
    return VectorUtils::ToArray(rotation.EulerAngles());
}

/// `defaultValue` stands in for the angles that the array lacks.
inline Quaternion FromArray(const std::vector<float>& angles, float defaultValue = 0)
{
    return Quaternion::Euler(VectorUtils::FromArray(angles, defaultValue));
}

inline void FromArray(Quaternion& rotation, const std::vector<float>& angles, float defaultValue = 0)
{
    rotation = FromArray(angles, defaultValue);
}

} // namespace Quor::Utils::QuaternionUtils
