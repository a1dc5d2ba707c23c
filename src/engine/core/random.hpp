// A small generator whose numbers depend on its seed alone, on every machine. Not for secrets.
#pragma once

#include <cstdint>

namespace Vessa
{

class Random
{
public:
    /// Seeded differently each time.
    Random();
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From 0 up to, and without, 1.
    double NextDouble();

    /// From min up to, and without, max; min when max is not greater.
    int Next(int min, int max);

    /// From 0 to 1, both included.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t NextBits();

    std::uint64_t state;
};

} // namespace Vessa
