/*
 * Reads and writes numbers of any width through an Instance, choosing the C++ type from the size
 * and sign in its TypeShape. Integers travel as int64 and floating-point numbers as double, and
 * the setters check the range before they write. Enumerations use the integer path, which
 * EnumeratorName relies on to look up a name.
 */
#include "engine/types/numbers.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace Vessa::Numbers
{
namespace
{

/// Calls the action with a zero of the integer type that has the number's width and sign.
template <class Action>
auto WithIntegerType(Instance number, Action action)
{
    // The zero only carries the type to a generic lambda. The action must return the same type for
    // all eight, or the function does not compile.
    const TypeShape& shape = number.Type->Shape();
    switch (shape.Size)
    {
    case 1:
        return shape.IsSigned ? action(std::int8_t{}) : action(std::uint8_t{});
    case 2:
        return shape.IsSigned ? action(std::int16_t{}) : action(std::uint16_t{});
    case 4:
        return shape.IsSigned ? action(std::int32_t{}) : action(std::uint32_t{});
    default:
        return shape.IsSigned ? action(std::int64_t{}) : action(std::uint64_t{});
    }
}

bool IsSingle(Instance number)
{
    return number.Type->Shape().Size == sizeof(float);
}

} // namespace

std::int64_t GetInteger(Instance number)
{
    return WithIntegerType(number,
                           [number](auto held)
                           {
                               // Copies bytes because the object may be an enumeration or another
                               // type of the same width, which must not be read through a pointer
                               // to this one.
                               std::memcpy(&held, number.Address, sizeof held);
                               return static_cast<std::int64_t>(held);
                           });
}

bool SetInteger(Instance number, std::int64_t value)
{
    return WithIntegerType(number,
                           [number, value](auto held)
                           {
                               // Compares by value, not by bits: -1 fits no unsigned type, and 200
                               // fits an unsigned byte but not a signed one.
                               if (!std::in_range<decltype(held)>(value))
                                   return false;
                               held = static_cast<decltype(held)>(value);
                               std::memcpy(number.Address, &held, sizeof held);
                               return true;
                           });
}

double GetFloat(Instance number)
{
    if (!IsSingle(number))
        return *static_cast<const double*>(number.Address);
    // A direct cast would turn 0.8f into 0.800000011920929. Writing the shortest text, "0.8", and
    // reading it as a double gives 0.8. Infinity and NaN survive too, as both functions know their
    // texts.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), *static_cast<const float*>(number.Address)).ptr;
    double value = 0;
    std::from_chars(text.data(), end, value);
    return value;
}

bool SetFloat(Instance number, double value)
{
    // The shortest text of the largest float lies a little above it, and must read back.
    constexpr double largestSingle = 3.4028235e38;
    if (!IsSingle(number))
        *static_cast<double*>(number.Address) = value;
    else if (std::isfinite(value) && std::abs(value) > largestSingle)
        return false;
    else
        *static_cast<float*>(number.Address) = static_cast<float>(value);
    return true;
}

const std::string* EnumeratorName(Instance enumeration)
{
    const std::int64_t number = GetInteger(enumeration);
    for (const TypeInfo::Enumerator& enumerator : enumeration.Type->Enumerators())
    {
        // When two enumerators share a number, the first one listed gives the name. The pointer
        // leads into the type's own table, so the caller must not keep it longer than that.
        if (enumerator.Number == number)
            return &enumerator.Name;
    }
    return nullptr;
}

} // namespace Vessa::Numbers
