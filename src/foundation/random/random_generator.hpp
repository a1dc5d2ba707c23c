// The random-number service. A generator serves one thread at a time, and is not for secrets.
#pragma once

#include "engine/core/random.hpp"
#include "foundation/results/interval.hpp"

namespace Quor
{

/// Every draw includes its first bound and leaves out its second. Whole numbers throw ArgumentOutOfRangeException for
/// bounds in the wrong order, and give the first bound when the two are equal.
class IRandomGenerator
{
public:
    virtual ~IRandomGenerator() = default;

    virtual double RandomDouble(double maxValue) = 0;
    virtual double RandomDouble(double minValue, double maxValue) = 0;
    virtual float RandomFloat(float minValue, float maxValue) = 0;
    virtual int RandomInt(int maxValue) = 0;
    virtual int RandomInt(int minValue, int maxValue) = 0;
    virtual float RandomInterval(FloatInterval interval) = 0;
    virtual int RandomInterval(IntInterval interval) = 0;
};

class RandomGenerator : public IRandomGenerator
{
public:
    /// Seeded differently each time.
    RandomGenerator();
    explicit RandomGenerator(int seed);

    /// The generator behind every draw.
    Vessa::Random Random;

    int Seed() const { return seed; }

    double RandomDouble(double maxValue) override;
    double RandomDouble(double minValue, double maxValue) override;
    float RandomFloat(float minValue, float maxValue) override;
    int RandomInt(int maxValue) override;
    int RandomInt(int minValue, int maxValue) override;
    float RandomInterval(FloatInterval interval) override;
    int RandomInterval(IntInterval interval) override;

    static void Describe(Type<RandomGenerator>& type);

private:
    int seed;
};

} // namespace Quor
