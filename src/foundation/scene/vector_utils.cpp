/*
 * Compares vectors and turns them into float arrays and back. Every reading of an array ends in
 * FromVector4Array, which fills the gaps, so the comparisons with an array check its length first.
 */
#include "foundation/scene/vector_utils.hpp"

#include "foundation/scene/float_utils.hpp"

namespace Quor::Utils::VectorUtils
{

bool NearlyEquals(Vector3 src, Vector3 vec, float errorTolerance)
{
    return FloatUtils::NearlyEquals(src.x, vec.x, errorTolerance) &&
           FloatUtils::NearlyEquals(src.y, vec.y, errorTolerance) &&
           FloatUtils::NearlyEquals(src.z, vec.z, errorTolerance);
}

bool NearlyEquals(Vector3 src, const std::vector<float>& other, float errorTolerance)
{
    // Without the size check, the filled-in zero would make {1, 2} match (1, 2, 0).
    return other.size() == 3 && NearlyEquals(src, FromArray(other), errorTolerance);
}

bool Equals(Vector3 src, const std::vector<float>& other)
{
    return other.size() == 3 && src == FromArray(other);
}

std::vector<float> ToArray(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

std::vector<float> ToArray(const Vector4& vector)
{
    return {vector.x, vector.y, vector.z, vector.w};
}

Vector3 FromArray(const std::vector<float>& values, float defaultValue)
{
    const Vector4 vector = FromVector4Array(values, defaultValue);
    return {vector.x, vector.y, vector.z};
}

void FromArray(Vector3& vector, const std::vector<float>& values, float defaultValue)
{
    vector = FromArray(values, defaultValue);
}

Vector4 FromVector4Array(const std::vector<float>& values, float defaultValue)
{
    // With {4, 5} and a default of 9 the result is (4, 5, 9, 9); an empty array gives the default
    // four times.
    const auto at = [&](std::size_t index) { return index < values.size() ? values[index] : defaultValue; };
    return {at(0), at(1), at(2), at(3)};
}

} // namespace Quor::Utils::VectorUtils
