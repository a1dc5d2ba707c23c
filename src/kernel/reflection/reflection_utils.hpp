// Questions about the classes registered with the current world, and about calling code.
#pragma once

#include "kernel/reflection/object_member.hpp"

#include <ranges>
#include <source_location>

namespace Quor::Utils::ReflectionUtils
{

/// Which members to take: all those of the table, or only those not marked NonPublic.
enum class MemberSelection
{
    Public,
    All,
};

inline constexpr MemberSelection DEFAULT_BINDING_FLAGS = MemberSelection::Public;

/// The properties, then the fields; inherited ones included.
std::vector<std::unique_ptr<IObjectMember>> GetPropertiesAndFields(const TypeInfo& type,
                                                                   MemberSelection selection = DEFAULT_BINDING_FLAGS);

/// Every registered class, in the order of registration.
const std::vector<const TypeInfo*>& GetTypes();

/// A lazy range of the `const TypeInfo*` whose table the predicate accepts.
template <std::predicate<const TypeInfo&> Predicate>
auto GetTypes(Predicate predicate)
{
    return std::views::filter(GetTypes(), [predicate](const TypeInfo* type) { return predicate(*type); });
}

/// The first class with that simple name, or null.
const TypeInfo* GetType(std::string_view name);

/// Whether it is a base class of the type, near or far, rather than the type itself or one of its interfaces.
bool InheritsFrom(const TypeInfo& type, const TypeInfo& base);

template <class Base>
bool InheritsFrom(const TypeInfo& type)
{
    return InheritsFrom(type, TypeOf<Base>());
}

template <class Interface>
bool Implements(const TypeInfo& type)
{
    return type != TypeOf<Interface>() && type.IsA<Interface>();
}

/// Abstract ones included.
template <class Base>
std::vector<const TypeInfo*> GetDerivedFrom()
{
    auto derived = GetTypes([](const TypeInfo& type) { return InheritsFrom<Base>(type); });
    return {derived.begin(), derived.end()};
}

/// Each class with each declaration of that kind that it carries or inherits.
template <class Declaration>
std::vector<std::pair<const TypeInfo*, Declaration>> GetAnnotatedTypes()
{
    std::vector<std::pair<const TypeInfo*, Declaration>> annotated;
    for (const TypeInfo* type : GetTypes())
    {
        if (const Declaration* declaration = type->FindAttribute<Declaration>())
            annotated.emplace_back(type, *declaration);
    }
    return annotated;
}

/// A function learns of its caller through a last parameter `std::source_location caller = current()`, and hands it
/// to these. A lambda counts as the function it is written in, and a free function's namespace as its class.
std::string GetCallingMethodName(const std::source_location& caller);
std::string GetCallingClassName(const std::source_location& caller);

} // namespace Quor::Utils::ReflectionUtils
