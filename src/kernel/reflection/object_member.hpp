// A field or property that can be read, written and named without knowing which of the two it is.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/quor.hpp"

namespace Quor::Utils
{

class IObjectMember
{
public:
    virtual ~IObjectMember() = default;

    void SetValue(Instance obj, const Value& value) const { member.SetValue(obj, value); }
    Value GetValue(Instance obj) const { return member.GetValue(obj); }
    const std::string& GetName() const { return member.Name; }

protected:
    explicit IObjectMember(const MemberInfo& member) : member(member) {}

private:
    const MemberInfo& member;
};

class FieldInfoWrapper final : public IObjectMember
{
public:
    explicit FieldInfoWrapper(const MemberInfo& field) : IObjectMember(field) {}
};

class PropertyInfoWrapper final : public IObjectMember
{
public:
    explicit PropertyInfoWrapper(const MemberInfo& property) : IObjectMember(property) {}
};

} // namespace Quor::Utils
