/*
 * Keeps the relations in the order they were bound and answers lookups with a linear search, so an
 * earlier relation wins over a later one for the same type.
 */
#include "kernel/injection/dependency_container.hpp"

#include <algorithm>

namespace Quor
{

using Relation = DependencyContainer::DependencyRelation;

Relation& Relation::From(const TypeInfo& type)
{
    FromType = &type;
    return *this;
}

Relation& Relation::To(const TypeInfo& type)
{
    ResolveToType = &type;
    return *this;
}

Relation& Relation::As(InstancingType instancing)
{
    Instancing = instancing;
    return *this;
}

Relation& DependencyContainer::Bind()
{
    const std::scoped_lock lock(mutex);
    // A deque keeps references to its elements valid as it grows at the end, so the caller can go
    // on filling this relation.
    return relations.emplace_back();
}

const TypeInfo& DependencyContainer::GetResolvedFor(const TypeInfo& type) const
{
    const std::scoped_lock lock(mutex);
    const auto first =
        std::ranges::find_if(relations, [&type](const Relation& relation) { return relation.FromType == &type; });
    // To runs after Bind has let go of the lock, so a relation may still lack its target here; the
    // type then stands for itself.
    const TypeInfo* mapped = first == relations.end() ? nullptr : first->ResolveToType.load();
    return mapped ? *mapped : type;
}

} // namespace Quor
