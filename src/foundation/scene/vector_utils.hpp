// Comparisons of vectors, and vectors as arrays of floats.
#pragma once

#include "engine/core/math.hpp"
#include "foundation/quor.hpp"

#include <vector>

namespace Quor
{

/// The engine, which is flat, has no use for one of its own.
struct Vector4
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

namespace Utils::VectorUtils
{

/// An array that does not hold exactly three values equals no vector.
bool NearlyEquals(Vector3 src, Vector3 vec, float errorTolerance);
bool NearlyEquals(Vector3 src, const std::vector<float>& other, float errorTolerance);
bool Equals(Vector3 src, const std::vector<float>& other);

std::vector<float> ToArray(Vector3 vector);
std::vector<float> ToArray(const Vector4& vector);

/// `defaultValue` stands in for the components that the array lacks; values beyond those needed are ignored.
Vector3 FromArray(const std::vector<float>& values, float defaultValue = 0);
void FromArray(Vector3& vector, const std::vector<float>& values, float defaultValue = 0);
Vector4 FromVector4Array(const std::vector<float>& values, float defaultValue = 0);

} // namespace Utils::VectorUtils
} // namespace Quor
