// Changes to lists that can be indexed.
#pragma once

#include "engine/core/exceptions.hpp"
#include "foundation/random/random_generator.hpp"

#include <algorithm>
#include <utility>

namespace Quor::Utils::ListUtils
{

/// Throws ArgumentOutOfRangeException for an index outside the list.
template <class List>
List& Swap(List& list, int indexA, int indexB)
{
    if (std::min(indexA, indexB) < 0 || std::max(indexA, indexB) >= std::ssize(list))
        throw ArgumentOutOfRangeException("The index lies outside the list");
    std::iter_swap(std::begin(list) + indexA, std::begin(list) + indexB);
    return list;
}

/// Removes an element, and gives it with the index that it had. An empty list gives the default element and -1.
template <class List>
std::pair<typename List::value_type, int> PopRandom(List& list, IRandomGenerator& generator)
{
    if (list.empty())
        return {typename List::value_type{}, -1};
    const int index = generator.RandomInt(static_cast<int>(list.size()));
    typename List::value_type item = std::move(*(list.begin() + index));
    list.erase(list.begin() + index);
    return {std::move(item), index};
}

template <class List>
std::pair<typename List::value_type, int> PopRandom(List& list)
{
    RandomGenerator generator;
    return PopRandom(list, generator);
}

} // namespace Quor::Utils::ListUtils
