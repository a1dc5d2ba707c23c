/*
 * Draws numbers from one seeded generator, whose state every call advances. The overloads narrow
 * down to two draws: RandomDouble for fractions and RandomInt for whole numbers, the only one that
 * checks its bounds.
 */
#include "foundation/random/random_generator.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/guid.hpp"
#include "engine/types/type.hpp"

#include <fmt/core.h>

namespace Quor
{

RandomGenerator::RandomGenerator() : RandomGenerator(static_cast<int>(std::hash<Guid>()(Guid::NewGuid()))) {}

// Both initialisers read the parameter, not the member, which is set after Random.
RandomGenerator::RandomGenerator(int seed) : Random(static_cast<std::uint32_t>(seed)), seed(seed) {}

double RandomGenerator::RandomDouble(double maxValue)
{
    return Random.NextDouble() * maxValue;
}

double RandomGenerator::RandomDouble(double minValue, double maxValue)
{
    // Bounds in the wrong order are accepted: from 5 to 2, a draw of 0.5 gives 5 - 3 * 0.5 = 3.5.
    return minValue + (maxValue - minValue) * Random.NextDouble();
}

float RandomGenerator::RandomFloat(float minValue, float maxValue)
{
    return static_cast<float>(RandomDouble(minValue, maxValue));
}

int RandomGenerator::RandomInt(int maxValue)
{
    // A negative maximum throws, as it lies below the 0 passed here.
    return RandomInt(0, maxValue);
}

int RandomGenerator::RandomInt(int minValue, int maxValue)
{
    if (minValue > maxValue)
        throw ArgumentOutOfRangeException(fmt::format("No number lies from {} up to {}", minValue, maxValue));
    return Random.Next(minValue, maxValue);
}

float RandomGenerator::RandomInterval(FloatInterval interval)
{
    return RandomFloat(interval.Min, interval.Max);
}

int RandomGenerator::RandomInterval(IntInterval interval)
{
    return RandomInt(interval.Min, interval.Max);
}

void RandomGenerator::Describe(Type<RandomGenerator>& type)
{
    type.Implements<IRandomGenerator>().Constructor<int>().Property("Seed", &RandomGenerator::Seed, nullptr);
}

} // namespace Quor
