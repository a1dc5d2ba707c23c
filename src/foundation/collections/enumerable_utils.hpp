// Operations on any sequence. The lazy ones look at a named sequence, which must outlive them, and own a temporary one.
#pragma once

#include "engine/core/console.hpp"
#include "engine/core/exceptions.hpp"
#include "foundation/collections/shuffled_sequence.hpp"
#include "foundation/random/random_generator.hpp"
#include "foundation/random/world_random.hpp"

#include <algorithm>
#include <utility>

namespace Quor::EnumerableUtils
{

/// `action` takes an element, or an element and its index. One of the second form that returns false ends the walk.
template <std::ranges::input_range Sequence, class Action>
void ForEach(Sequence&& sequence, Action action)
{
    [[maybe_unused]] int index = 0;
    for (auto&& item : sequence)
    {
        if constexpr (std::is_invocable_v<Action&, decltype((item))>)
            action(item);
        else if constexpr (!std::same_as<decltype(action(item, 0)), bool>)
            action(item, index++);
        else if (!action(item, index++))
            return;
    }
}

template <std::ranges::input_range Sequence>
bool None(Sequence&& sequence)
{
    return std::ranges::begin(sequence) == std::ranges::end(sequence);
}

template <std::ranges::input_range Sequence, class Predicate>
bool None(Sequence&& sequence, Predicate predicate)
{
    return std::ranges::none_of(sequence, std::move(predicate));
}

/// One element, each as likely as the others. Throws ArgumentOutOfRangeException for an empty sequence.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> Random(Sequence&& sequence, IRandomGenerator& generator)
{
    const auto count = static_cast<int>(std::ranges::distance(sequence));
    if (count == 0)
        throw ArgumentOutOfRangeException("An empty sequence has no element to pick");
    return *std::ranges::next(std::ranges::begin(sequence), generator.RandomInt(0, count));
}

template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> Random(Sequence&& sequence)
{
    RandomGenerator generator;
    return Random(sequence, generator);
}

/// For an injected generator, which may be missing.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> Random(Sequence&& sequence, const std::shared_ptr<IRandomGenerator>& generator)
{
    if (generator)
        return Random(sequence, *generator);
    Log::Warning("[enumerable-utils] Random number generator service is not passed as a parameter. A new instance will "
                 "be created with performance penalties.");
    return Random(sequence);
}

/// Up to that many elements in random order, drawn from the world's random numbers.
template <std::ranges::input_range Sequence>
std::vector<std::ranges::range_value_t<Sequence>> Random(Sequence&& sequence, int elementCount)
{
    using Item = std::ranges::range_value_t<Sequence>;
    std::vector<std::pair<float, Item>> keyed;
    for (auto&& item : sequence)
        keyed.emplace_back(WorldRandomValue(), item);
    std::ranges::stable_sort(keyed, {}, &std::pair<float, Item>::first);

    std::vector<Item> selection;
    for (auto& entry : keyed | std::views::take(std::max(elementCount, 0)))
        selection.push_back(std::move(entry.second));
    return selection;
}

/// Lazy. Throws ArgumentException at once for a null generator.
template <std::ranges::viewable_range Sequence>
auto Shuffle(Sequence&& sequence, std::shared_ptr<Vessa::Random> rng = std::make_shared<Vessa::Random>())
{
    if (!rng)
        throw ArgumentException("rng must not be null");
    return ShuffledSequence(std::views::all(std::forward<Sequence>(sequence)), std::move(rng));
}

/// Lazy: the selector's result for each element that meets the predicate, worked out anew in each walk.
template <std::ranges::viewable_range Sequence, class Predicate, class Selector>
auto SelectWhere(Sequence&& sequence, Predicate predicate, Selector resultSelector)
{
    // Not views::filter, which remembers its first match from one walk to the next.
    const auto select = [predicate = std::move(predicate), resultSelector = std::move(resultSelector)](auto&& item)
    {
        std::vector<std::decay_t<decltype(resultSelector(item))>> selected;
        if (predicate(item))
            selected.push_back(resultSelector(item));
        return selected;
    };
    return std::forward<Sequence>(sequence) | std::views::transform(select) | std::views::join;
}

} // namespace Quor::EnumerableUtils
