/*
 * Walks the members that the reflection cache lists for the target's class, adds a component of
 * each member's type and stores it there. Every call adds new components, whatever the members
 * already hold.
 */
#include "kernel/injection/add_component_resolver.hpp"

#include "engine/core/console.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/reflection/reflection_cache.hpp"

#include <fmt/format.h>

namespace Quor
{

void AddComponentResolver::BindComponentsToAdd(CoreBaseBehaviour& target) const
{
    for (const auto& member : reflectionCache->Get(target.GetType()).AddComponentables)
    {
        const TypeInfo& type = member->MemberType();
        if (type.IsA<Component>())
            member->SetValue(Instance::Of(target), target.GetObject().AddComponent(type));
        else
        {
            // The member keeps its value, and the loop goes on to the next.
            Log::Error(
                fmt::format("Failed to add component for [{}.{}]: typeof({}) is not a subclass of {}. Skipping...",
                            target.Name(), member->Name(), type.Name(), TypeOf<Component>().FullName()));
        }
    }
}

} // namespace Quor
