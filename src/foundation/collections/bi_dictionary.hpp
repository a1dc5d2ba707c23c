// A one-to-one map that answers in both directions. `Reverse()` is a live view of the same pairs with their sides
// swapped. Both views list the pairs in the order in which they were added.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "foundation/quor.hpp"

#include <ranges>
#include <span>

namespace Quor::Utils
{

/// One direction of a two-way map. Every change goes to both maps, so that they always mirror each other.
template <class Key, class Mapped>
class BiDictionaryView
{
public:
    using value_type = std::pair<const Key, Mapped>;

    BiDictionaryView(OrderedMap<Key, Mapped>& primary, OrderedMap<Mapped, Key>& partner)
        : primary(primary), partner(partner)
    {
    }
    BiDictionaryView(const BiDictionaryView&) = delete;
    BiDictionaryView& operator=(const BiDictionaryView&) = delete;

    auto begin() const { return std::as_const(primary).begin(); }
    auto end() const { return std::as_const(primary).end(); }
    auto Keys() const { return std::views::keys(std::as_const(primary)); }
    auto Values() const { return std::views::values(std::as_const(primary)); }
    std::size_t Count() const { return primary.size(); }
    bool IsReadOnly() const { return false; }

    /// Throws KeyNotFoundException.
    const Mapped& operator[](const Key& key) const { return primary.At(key); }
    bool ContainsKey(const Key& key) const { return primary.Contains(key); }

    bool Contains(const value_type& pair) const
    {
        const Mapped* found = primary.Find(pair.first);
        return found && *found == pair.second;
    }

    /// `value` becomes the default when the key is absent.
    bool TryGetValue(const Key& key, Mapped& value) const
    {
        const Mapped* found = primary.Find(key);
        value = found ? *found : Mapped{};
        return found != nullptr;
    }

    /// Throws ArgumentException, and changes nothing, when the key or the value is there already.
    void Add(Key key, Mapped value)
    {
        if (primary.Contains(key))
            throw ArgumentException("The key is already in the map");
        Set(std::move(key), std::move(value));
    }
    void Add(const value_type& pair) { Add(pair.first, pair.second); }

    /// Adds or replaces. Throws ArgumentException, and changes nothing, when another key holds the value.
    void Set(Key key, Mapped value)
    {
        if (const Key* holder = partner.Find(value))
        {
            if (*holder == key)
                return;
            throw ArgumentException("The value already belongs to another key");
        }
        if (const Mapped* old = primary.Find(key))
            partner.Remove(*old);
        partner.Set(value, key);
        primary.Set(key, std::move(value));
    }

    /// The key is taken by value because it may be one of the maps' own.
    bool Remove(Key key)
    {
        const Mapped* value = primary.Find(key);
        return value && partner.Remove(*value) && primary.Remove(key);
    }
    bool Remove(const value_type& pair) { return Contains(pair) && Remove(pair.first); }

    void Clear()
    {
        primary.Clear();
        partner.Clear();
    }

    /// Throws ArgumentException when the pairs do not fit from that index on.
    void CopyTo(std::span<std::pair<Key, Mapped>> array, std::size_t index) const
    {
        if (index > array.size() || array.size() - index < Count())
            throw ArgumentException("The pairs do not fit into the array");
        for (const value_type& pair : *this)
            array[index++] = pair;
    }

private:
    OrderedMap<Key, Mapped>& primary;
    OrderedMap<Mapped, Key>& partner;
};

/// A base class of its own, so that the maps are there before the views of them.
template <class TFirst, class TSecond>
struct BiDictionaryMaps
{
    OrderedMap<TFirst, TSecond> FirstToSecond;
    OrderedMap<TSecond, TFirst> SecondToFirst;
};

template <class TFirst, class TSecond>
class BiDictionary : private BiDictionaryMaps<TFirst, TSecond>, public BiDictionaryView<TFirst, TSecond>
{
    using Maps = BiDictionaryMaps<TFirst, TSecond>;
    using Pairs = OrderedMap<TFirst, TSecond>;

public:
    using ReverseDictionary = BiDictionaryView<TSecond, TFirst>;

    BiDictionary() : BiDictionaryView<TFirst, TSecond>(Maps::FirstToSecond, Maps::SecondToFirst) {}
    BiDictionary(const BiDictionary& other) : BiDictionary() { *this = other; }
    BiDictionary& operator=(const BiDictionary& other)
    {
        static_cast<Maps&>(*this) = Maps(other);
        return *this;
    }

    ReverseDictionary& Reverse() { return reverse; }
    const ReverseDictionary& Reverse() const { return reverse; }

    /// Takes restored pairs and rebuilds the reverse map. A value that comes twice throws ArgumentException.
    void OnDeserialized(const Pairs& pairs)
    {
        BiDictionary restored;
        for (const auto& pair : pairs)
            restored.Add(pair);
        *this = restored;
    }

    /// Its JSON is {"Pairs": {first: second, ...}}.
    static void Describe(Type<BiDictionary>& type)
    {
        type.Property("Pairs", &BiDictionary::ForwardPairs, &BiDictionary::OnDeserialized);
    }

private:
    const Pairs& ForwardPairs() const { return Maps::FirstToSecond; }

    ReverseDictionary reverse{Maps::SecondToFirst, Maps::FirstToSecond};
};

namespace KeyValuePairExts
{

template <class Key, class Mapped>
std::pair<std::remove_const_t<Mapped>, std::remove_const_t<Key>> Reverse(const std::pair<Key, Mapped>& pair)
{
    return {pair.second, pair.first};
}

} // namespace KeyValuePairExts
} // namespace Quor::Utils
