/*
 * Turns one 64-bit state into numbers: each draw goes through NextBits, which moves the state on,
 * and the public methods only scale or reduce its result.
 */
#include "engine/core/random.hpp"

#include <random>

namespace Vessa
{

Random::Random()
{
    std::random_device source;
    state = std::uint64_t{source()} << 32 | source();
}

double Random::NextDouble()
{
    // The top 53 bits, as many as a double holds exactly, give at most 1 - 2^-53.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int Random::Next(int min, int max)
{
    if (max <= min)
        return min;
    // Widened to 64 bits, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Value()
{
    constexpr float largest = (1 << 24) - 1;
    // Dividing 24 bits by their greatest value, not by 2^24, lets the result reach 1.
    return static_cast<float>(NextBits() >> 40) / largest;
}

// The SplitMix64 sequence of Steele, Lea and Flood.
std::uint64_t Random::NextBits()
{
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace Vessa
