/*
 * Reads a member's type and declarations from its table entry; the filtered lookups build on the
 * one that merges in what a property inherits.
 */
#include "kernel/reflection/class_member.hpp"

#include <algorithm>

namespace Quor
{

const TypeInfo& IClassMember::MemberType() const
{
    const TypeInfo& declared = member.Type();
    const bool isPointer = declared.Kind() == TypeKind::Shared || declared.Kind() == TypeKind::Reference;
    // Ref<Transform> gives Transform, a float stays float, and a pointer with no known element
    // type stays itself.
    return isPointer && declared.ElementType() ? *declared.ElementType() : declared;
}

std::vector<AttributeList::Entry> IClassMember::GetCustomAttributes(bool inherit) const
{
    std::vector<AttributeList::Entry> found = member.Attributes.All();
    const TypeInfo* base = member.DeclaringType->BaseType();
    // Fields stop here: one with the same name in a base is a separate field, not an overridden
    // one.
    if (!inherit || member.IsField() || !base)
        return found;

    for (const MemberInfo* overridden : base->Members())
    {
        if (overridden->IsField() || overridden->Name != member.Name)
            continue;
        for (const AttributeList::Entry& entry : overridden->Attributes.All())
        {
            // The nearest declaration of a kind wins: own entries are already in the list, so a
            // base's entry of the same kind is dropped.
            if (std::ranges::none_of(found, [&](const auto& nearer) { return *nearer.Kind == *entry.Kind; }))
                found.push_back(entry);
        }
    }
    return found;
}

std::vector<AttributeList::Entry> IClassMember::GetCustomAttributes(const std::type_info& attributeType,
                                                                    bool inherit) const
{
    std::vector<AttributeList::Entry> found = GetCustomAttributes(inherit);
    std::erase_if(found, [&](const AttributeList::Entry& entry) { return *entry.Kind != attributeType; });
    return found;
}

bool IClassMember::IsDefined(const std::type_info& attributeType, bool inherit) const
{
    return !GetCustomAttributes(attributeType, inherit).empty();
}

} // namespace Quor
