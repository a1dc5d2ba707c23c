// A pair of bounds. Nothing orders them: Min may be greater than Max.
#pragma once

#include "foundation/quor.hpp"

#include <string>
#include <string_view>

namespace Quor
{

template <class T>
struct Interval
{
    T Min{};
    T Max{};

    Interval() = default;
    Interval(T min, T max) : Min(min), Max(max) {}

    /// Max - Min; for whole numbers the difference wraps.
    T Length() const;

    /// `format` is a composite pattern of Min and Max.
    std::string ToString(std::string_view format = "{0},{1}") const;
    int GetHashCode() const;
    friend bool operator==(const Interval&, const Interval&) = default;

    static void Describe(Type<Interval>& type);
};

extern template struct Interval<float>;
extern template struct Interval<int>;

using FloatInterval = Interval<float>;
using IntInterval = Interval<int>;

} // namespace Quor

template <class T>
struct std::hash<Quor::Interval<T>>
{
    std::size_t operator()(const Quor::Interval<T>& interval) const
    {
        return static_cast<std::size_t>(interval.GetHashCode());
    }
};
