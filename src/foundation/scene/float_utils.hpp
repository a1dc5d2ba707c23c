// Comparisons of floats within a tolerance, where a difference equal to the tolerance counts as different; and floats
// from loosely typed values.
#pragma once

#include "foundation/quor.hpp"

#include <optional>
#include <vector>

namespace Quor::Utils::FloatUtils
{

inline constexpr float DEFAULT_ERROR_TOLERANCE = 0.01f;

bool NearlyEquals(float a, float b, float errorTolerance = DEFAULT_ERROR_TOLERANCE);

/// Arrays of different lengths are different. Equals uses the default tolerance.
bool NearlyEquals(const std::vector<float>& a, const std::vector<float>& b, float errorTolerance);
bool Equals(const std::vector<float>& a, const std::vector<float>& b);

/// Takes what JSON yields: a float, a double, a 64-bit integer, or a text such as "1,000.5", "-2e3", "3-" or "(3)".
/// Nothing for any other type, 32-bit integers included.
std::optional<float> ToFloat(const Value& value);

} // namespace Quor::Utils::FloatUtils
