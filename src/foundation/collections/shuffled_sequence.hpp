// A sequence in random order, drawn as it is walked: stopping early saves the remaining draws, and each walk takes a
// new copy of the source and gives a new order.
#pragma once

#include "engine/core/random.hpp"
#include "foundation/quor.hpp"

#include <memory>
#include <ranges>
#include <vector>

namespace Quor
{

template <std::ranges::view Source>
class ShuffledSequence
{
    using Item = std::ranges::range_value_t<Source>;

public:
    class Iterator
    {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        Iterator(std::vector<Item> items, Random& rng) : buffer(std::move(items)), rng(&rng) { Draw(); }

        typename std::vector<Item>::const_reference operator*() const { return buffer[position]; }
        bool operator==(std::default_sentinel_t) const { return position == buffer.size(); }

        Iterator& operator++()
        {
            ++position;
            Draw();
            return *this;
        }
        void operator++(int) { ++*this; }

    private:
        // One step of the Fisher-Yates shuffle.
        void Draw()
        {
            if (position == buffer.size())
                return;
            const int current = static_cast<int>(position);
            const int drawn = rng->Next(current, static_cast<int>(buffer.size()));
            std::iter_swap(buffer.begin() + current, buffer.begin() + drawn);
        }

        std::vector<Item> buffer;
        Random* rng;
        std::size_t position = 0;
    };

    ShuffledSequence(Source source, std::shared_ptr<Random> rng) : source(std::move(source)), rng(std::move(rng)) {}

    Iterator begin()
    {
        std::vector<Item> items;
        for (auto&& item : source)
            items.push_back(item);
        return {std::move(items), *rng};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Source source;
    std::shared_ptr<Random> rng;
};

} // namespace Quor
