/*
 * Files boxes in a hashed grid and tests each against those that share a bucket with it, while
 * oversized ones are compared directly. Find walks the boxes from last to first, gathers the
 * partners of each and turns the list round at the end. The working lists are members that each
 * call refills, so two threads must not use one finder at once.
 */
#include "engine/physics/overlap_finder.hpp"

#include <algorithm>
#include <bit>
#include <functional>

namespace Vessa
{
namespace
{

constexpr float CellSize = 3;
/// A box that is longer than this, or farther out, stays out of the grid and is compared with every other.
constexpr float LongestInGrid = 4 * CellSize;
constexpr float FarthestInGrid = 1e6f;
constexpr std::uint32_t BucketsPerBox = 8;
constexpr std::uint32_t NoEntry = UINT32_MAX;

bool FitsGrid(const Rect& box)
{
    // A NaN fails these comparisons, so it too stays out of the grid and never reaches the cast to
    // int.
    return std::abs(box.width) <= LongestInGrid && std::abs(box.height) <= LongestInGrid &&
           std::abs(box.x) <= FarthestInGrid && std::abs(box.y) <= FarthestInGrid;
}

int CellOf(float coordinate)
{
    // The cast alone rounds towards zero and would put -1 and 1 into the same cell; with floor
    // they get -1 and 0.
    return static_cast<int>(std::floor(coordinate / CellSize));
}

std::uint32_t HashOf(int column, int row)
{
    constexpr std::uint32_t RowStride = 0x9e3779b1;
    return static_cast<std::uint32_t>(column) + static_cast<std::uint32_t>(row) * RowStride;
}

} // namespace

const std::vector<OverlapFinder::Pair>& OverlapFinder::Find(std::span<const Rect> boxes)
{
    const auto count = static_cast<std::uint32_t>(boxes.size());
    // A power of two, so that the mask below can pick a bucket: 3 boxes give 24, rounded up to 32,
    // and none give 1.
    buckets.assign(std::bit_ceil(count * BucketsPerBox), NoEntry);
    entries.clear();
    oversized.clear();
    pairs.clear();

    // From the last box to the first, each meets those already filed and is then filed itself.
    for (std::uint32_t index = count; index-- > 0;)
    {
        const Rect& box = boxes[index];
        partners.clear();
        const auto meet = [&](std::uint32_t other)
        {
            // Two cells of one box can fall into the same bucket, so a box may meet itself.
            if (other != index && box.Overlaps(boxes[other]))
                partners.push_back(other);
        };

        if (FitsGrid(box))
        {
            std::ranges::for_each(oversized, meet);
            const int lastColumn = CellOf(box.Max().x);
            const int lastRow = CellOf(box.Max().y);
            for (int row = CellOf(box.y); row <= lastRow; ++row)
            {
                for (int column = CellOf(box.x); column <= lastColumn; ++column)
                {
                    std::uint32_t& head = buckets[HashOf(column, row) & (buckets.size() - 1)];
                    for (std::uint32_t entry = head; entry != NoEntry; entry = entries[entry].Next)
                        meet(entries[entry].Box);
                    entries.push_back({index, head});
                    head = static_cast<std::uint32_t>(entries.size() - 1);
                }
            }
        }
        else
        {
            for (std::uint32_t other = index + 1; other < count; ++other)
                meet(other);
            oversized.push_back(index);
        }

        // Boxes that share several cells meet several times; sorting brings the repeats together
        // for `unique`.
        std::ranges::sort(partners, std::greater());
        partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        for (const std::uint32_t other : partners)
            pairs.push_back({index, other});
    }
    // Both indexes have been descending so far: (1,3), (1,2), (0,2) becomes (0,2), (1,2), (1,3).
    std::ranges::reverse(pairs);
    return pairs;
}

} // namespace Vessa
