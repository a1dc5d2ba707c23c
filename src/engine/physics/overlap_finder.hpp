// Finds the overlapping pairs among many boxes in time that grows with their number, by sorting them into a grid.
#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace Vessa
{

class OverlapFinder
{
public:
    /// Indexes of two boxes, the lesser first.
    struct Pair
    {
        std::uint32_t First;
        std::uint32_t Second;

        friend bool operator==(Pair, Pair) = default;
    };

    /// Each pair once, in ascending order. The list is good until the next call.
    const std::vector<Pair>& Find(std::span<const Rect> boxes);

private:
    struct Entry
    {
        std::uint32_t Box;
        /// The next entry of the same bucket.
        std::uint32_t Next;
    };

    // Kept between calls, so that a step allocates nothing.
    std::vector<std::uint32_t> buckets;
    std::vector<Entry> entries;
    std::vector<std::uint32_t> oversized;
    std::vector<std::uint32_t> partners;
    std::vector<Pair> pairs;
};

} // namespace Vessa
