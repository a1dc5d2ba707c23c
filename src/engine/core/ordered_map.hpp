// A map that keeps its entries in the order in which they were added, for wherever that order shows.
#pragma once

#include "engine/core/exceptions.hpp"

#include <cstddef>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace Vessa
{

/// Entries stay where they are in memory while others come and go.
template <class Key, class Mapped, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) { SetAll(initial); }
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool Contains(const Key& key) const { return index.contains(key); }

    /// Null when the key is absent.
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    const Mapped* Find(const Key& key) const
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    /// Throws KeyNotFoundException when the key is absent.
    Mapped& At(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }
    const Mapped& At(const Key& key) const
    {
        if (const Mapped* value = Find(key))
            return *value;
        throw KeyNotFoundException("The given key is not in the map");
    }

    Mapped& operator[](const Key& key)
    {
        Mapped* value = Find(key);
        return value ? *value : Append(key, Mapped{});
    }

    /// A key that is there already keeps its place.
    Mapped& Set(const Key& key, Mapped value)
    {
        Mapped* old = Find(key);
        return old ? *old = std::move(value) : Append(key, std::move(value));
    }

    /// Leaves the value of a key that is there already, and tells whether it added one.
    bool TryAdd(const Key& key, Mapped value)
    {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    bool Remove(const Key& key)
    {
        const auto node = index.extract(key);
        if (node)
            entries.erase(node.mapped());
        return !node.empty();
    }

    void Clear()
    {
        index.clear();
        entries.clear();
    }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    template <class Entries>
    void SetAll(const Entries& others)
    {
        for (const auto& [key, value] : others)
            Set(key, value);
    }

    Mapped& Append(const Key& key, Mapped value)
    {
        const auto entry = entries.emplace(entries.end(), key, std::move(value));
        index.emplace(key, entry);
        return entry->second;
    }

    std::list<value_type> entries;
    std::unordered_map<Key, iterator, Hash, Equal> index;
};

} // namespace Vessa
