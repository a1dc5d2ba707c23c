// One field or property of a class, with the declarations on it.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class IClassMember
{
public:
    virtual ~IClassMember() = default;

    Value GetValue(Instance owner) const { return member.GetValue(owner); }

    /// Throws for a property without a setter and for a value that does not fit.
    void SetValue(Instance owner, const Value& value) const { member.SetValue(owner, value); }

    const std::string& Name() const { return member.Name; }

    /// The declared type; for a pointer or Ref, the class that it leads to.
    const TypeInfo& MemberType() const;

    /// "field" or "property".
    virtual std::string_view Category() const = 0;

    /// With `inherit`, a property also has the declarations of those that it overrides.
    std::vector<AttributeList::Entry> GetCustomAttributes(bool inherit) const;
    std::vector<AttributeList::Entry> GetCustomAttributes(const std::type_info& attributeType, bool inherit) const;
    bool IsDefined(const std::type_info& attributeType, bool inherit) const;

    /// Its entry in the class's table, which reaches a field in place.
    const MemberInfo& Info() const { return member; }

protected:
    explicit IClassMember(const MemberInfo& member) : member(member) {}

private:
    const MemberInfo& member;
};

class ClassField final : public IClassMember
{
public:
    explicit ClassField(const MemberInfo& field) : IClassMember(field) {}

    std::string_view Category() const override { return "field"; }
};

class ClassProperty final : public IClassMember
{
public:
    explicit ClassProperty(const MemberInfo& property) : IClassMember(property) {}

    std::string_view Category() const override { return "property"; }
};

namespace ClassMemberExtensions
{

/// The member's declaration of that kind, its own or inherited; null when it has none.
template <class Attribute>
const Attribute* GetCustomAttribute(const IClassMember& classMember)
{
    const auto found = classMember.GetCustomAttributes(typeid(Attribute), true);
    return found.empty() ? nullptr : static_cast<const Attribute*>(found.front().Data.get());
}

} // namespace ClassMemberExtensions
} // namespace Quor
