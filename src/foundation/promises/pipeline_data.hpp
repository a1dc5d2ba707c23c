// What the steps of a pipeline share: at most one value of each type, filed under the type's simple name.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/types/type.hpp"
#include "foundation/text/ignore_case.hpp"

namespace Quor
{

class PipelineData
{
public:
    using Entries = OrderedMap<std::string, Value, IgnoreCaseHash, IgnoreCaseEqual>;

    Entries& Data() { return data; }
    const Entries& Data() const { return data; }

    /// Adds or replaces; false when the value could not be stored.
    template <class T>
    bool Set(T value)
    {
        try
        {
            data.Set(KeyOf(TypeOf<T>()), Value(std::move(value)));
            return true;
        }
        catch (const std::exception&)
        {
            return false;
        }
    }

    /// T's default when there is none.
    template <class T>
    T Get() const
    {
        return Get(TypeOf<T>()).template TryAs<T>().value_or(T{});
    }

    /// Empty when there is none.
    Value Get(const TypeInfo& type) const;

    std::string ToJson() const;

private:
    /// A pointer is filed under the name of what it points at.
    static const std::string& KeyOf(const TypeInfo& type);

    Entries data;
};

} // namespace Quor
