/*
 * Stores each table once, known by its address, under both its names; a name already taken stays
 * with the type that claimed it first.
 */
#include "engine/types/type_registry.hpp"

#include <algorithm>

namespace Vessa
{

void TypeRegistry::Add(const TypeInfo& type)
{
    if (std::ranges::find(types, &type) != types.end())
        return;
    types.push_back(&type);
    byName.try_emplace(type.Name(), &type);
    byName.try_emplace(type.FullName(), &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    const auto found = byName.find(std::string(name));
    return found == byName.end() ? nullptr : found->second;
}

} // namespace Vessa
