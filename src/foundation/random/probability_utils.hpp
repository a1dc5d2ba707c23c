// A random pick among items whose probabilities add up to 1.
#pragma once

#include "engine/core/console.hpp"
#include "foundation/random/world_random.hpp"

namespace Quor::Utils::ProbabilityUtils
{

/// Takes any map of items to probabilities, which are not normalised: a draw beyond their sum logs an error and gives
/// the default item.
template <class Map>
typename Map::key_type GetRandomWithProbability(const Map& probabilityMap)
{
    const float draw = WorldRandomValue();
    float sum = 0;
    for (const auto& [item, probability] : probabilityMap)
    {
        sum += probability;
        if (draw < sum)
            return item;
    }
    Log::Error("ProbabilityUtils.GetRandomWithProbability() should never get here. Are you sure your probability map "
               "is constructed properly?");
    return {};
}

} // namespace Quor::Utils::ProbabilityUtils
