// The classes that can be found by name or by what they derive from, in the order in which they were added.
#pragma once

#include "engine/types/type_info.hpp"

#include <unordered_map>

namespace Vessa
{

class TypeRegistry
{
public:
    template <class... Types>
    TypeRegistry& Add()
    {
        (Add(TypeOf<Types>()), ...);
        return *this;
    }

    /// Adding a class again changes nothing.
    void Add(const TypeInfo& type);

    /// By full name, or the first class with that simple name; null when there is none.
    const TypeInfo* Find(std::string_view name) const;

    const std::vector<const TypeInfo*>& All() const { return types; }

private:
    std::vector<const TypeInfo*> types;
    std::unordered_map<std::string, const TypeInfo*> byName;
};

} // namespace Vessa
