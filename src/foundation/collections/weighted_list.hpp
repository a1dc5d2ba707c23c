// Values with weights, and a random pick in proportion to them.
#pragma once

#include "engine/core/console.hpp"
#include "foundation/random/world_random.hpp"
#include "foundation/text/text_format.hpp"

#include <vector>

namespace Quor
{

template <class T>
struct WeightedListEntry
{
    WeightedListEntry(T value, float weight) : Value(std::move(value)), Weight(weight) {}

    /// The draws that pick it: from MinRange up to, and without, MaxRange. Brought up to date by the next pick.
    float MaxRange = 0;
    float MinRange = 0;
    T Value;
    float Weight;
};

template <class T>
class WeightedList
{
public:
    const std::vector<WeightedListEntry<T>>& List() const { return list; }

    void AddElement(T element, float weight)
    {
        list.emplace_back(std::move(element), weight);
        calculated = false;
    }

    /// Every entry of that value. It is taken by value because it may be one of the entries' own.
    void RemoveElement(T element)
    {
        std::erase_if(list, [&](const auto& entry) { return entry.Value == element; });
        calculated = false;
    }

    /// Every entry of that value and exactly that weight.
    void RemoveElement(T element, float weight)
    {
        std::erase_if(list, [&](const auto& entry) { return entry.Value == element && entry.Weight == weight; });
        calculated = false;
    }

    /// Draws from the world's random numbers. When no entry holds the draw, that is logged and T's default is given.
    T GetRandomElement()
    {
        if (!calculated)
            CalculateRanges();
        return GetElementFromWeight(totalWeight * WorldRandomValue());
    }

private:
    void CalculateRanges()
    {
        totalWeight = 0;
        for (WeightedListEntry<T>& entry : list)
        {
            entry.MinRange = totalWeight;
            totalWeight += entry.Weight;
            entry.MaxRange = totalWeight;
        }
        calculated = true;
    }

    T GetElementFromWeight(float weight) const
    {
        for (const WeightedListEntry<T>& entry : list)
        {
            if (entry.MinRange <= weight && weight < entry.MaxRange)
                return entry.Value;
        }
        Log::Message("Can't find element of weight " + TextFormat::Number(weight) + " in list.");
        return T{};
    }

    std::vector<WeightedListEntry<T>> list;
    float totalWeight = 0;
    bool calculated = false;
};

} // namespace Quor
