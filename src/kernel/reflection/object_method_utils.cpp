#include "kernel/reflection/object_method_utils.hpp"

#include "engine/core/exceptions.hpp"

#include <fmt/format.h>

namespace Quor::ObjectMethodUtils
{

bool HasFunction(Instance obj, std::string_view name)
{
    if (!obj)
        throw NullReferenceException("There is no object to look for a method in");

    const MethodInfo* found = nullptr;
    for (const MethodInfo* method : obj.Type->Methods())
    {
        if (method->Name != name || method->Attributes.Has<NonPublic>())
            continue;
        // An override has the parameters of the method it replaces, and is no second one.
        if (found && found->Parameters != method->Parameters)
            throw InvalidOperationException(fmt::format("Ambiguous match found for {}.{}", obj.Type->Name(), name));
        found = method;
    }
    return found != nullptr;
}

} // namespace Quor::ObjectMethodUtils
