// A pair whose items can be changed, and that compares by them.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/text/text_format.hpp"

namespace Quor::Utils
{

template <class T1 = void, class T2 = void>
struct Tuple
{
    T1 Item1{};
    T2 Item2{};

    Tuple() = default;
    Tuple(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

    /// `format` is a composite pattern of the two items.
    std::string ToString(std::string_view format = "{0},{1}") const
    {
        return TextFormat::Composite(format, {Value(Item1), Value(Item2)});
    }

    int GetHashCode() const
    {
        const std::uint32_t first = IsNull(Item1) ? 0 : HashOf(Item1);
        return static_cast<int>(IsNull(Item2) ? first : (first << 3) ^ HashOf(Item2));
    }

    friend bool operator==(const Tuple&, const Tuple&) = default;

    static void Describe(Type<Tuple>& type) { type.Field("Item1", &Tuple::Item1).Field("Item2", &Tuple::Item2); }

private:
    template <class Item>
    static bool IsNull([[maybe_unused]] const Item& item)
    {
        if constexpr (requires { *item; } && std::is_constructible_v<bool, Item>)
            return !item;
        else
            return false;
    }

    template <class Item>
    static std::uint32_t HashOf(const Item& item)
    {
        return static_cast<std::uint32_t>(std::hash<Item>()(item));
    }
};

template <>
struct Tuple<>
{
    template <class T1, class T2>
    static Tuple<T1, T2> Create(T1 item1, T2 item2)
    {
        return {std::move(item1), std::move(item2)};
    }
};

} // namespace Quor::Utils

template <class T1, class T2>
struct std::hash<Quor::Utils::Tuple<T1, T2>>
{
    std::size_t operator()(const Quor::Utils::Tuple<T1, T2>& tuple) const
    {
        return static_cast<std::size_t>(tuple.GetHashCode());
    }
};
