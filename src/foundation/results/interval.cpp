/*
 * Defines the interval's members out of line for float and int, leaving text and hash to a tuple
 * of both bounds.
 */
#include "foundation/results/interval.hpp"

#include "foundation/collections/tuple.hpp"

namespace Quor
{

template <class T>
T Interval<T>::Length() const
{
    // Unsigned subtraction avoids signed overflow: from the lowest int to the highest, the result
    // is -1.
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(static_cast<std::make_unsigned_t<T>>(Max) - static_cast<std::make_unsigned_t<T>>(Min));
    else
        return Max - Min;
}

template <class T>
std::string Interval<T>::ToString(std::string_view format) const
{
    return Utils::Tuple<T, T>(Min, Max).ToString(format);
}

template <class T>
int Interval<T>::GetHashCode() const
{
    return Utils::Tuple<T, T>(Min, Max).GetHashCode();
}

template <class T>
void Interval<T>::Describe(Type<Interval>& type)
{
    type.Field("Min", &Interval::Min).Field("Max", &Interval::Max);
}

// Any other type would compile but fail to link.
template struct Interval<float>;
template struct Interval<int>;

} // namespace Quor
