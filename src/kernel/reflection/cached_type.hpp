// What the injector and the resolvers need to know of one class: its members, sorted by the declarations they carry.
#pragma once

#include "kernel/binding/binding_attributes.hpp"
#include "kernel/injection/injection_attributes.hpp"
#include "kernel/messaging/subscribe_attribute.hpp"
#include "kernel/reflection/class_member.hpp"
#include "kernel/scheduling/schedule_attribute.hpp"
#include "kernel/scheduling/updatable_attribute.hpp"

namespace Quor
{

template <class Declaration>
struct CachedAttributableMember
{
    std::shared_ptr<const IClassMember> ClassMember;
    Declaration Attribute;
};

template <class Declaration>
struct CachedAttributableMethod
{
    /// Type tables last as long as the process, so this may be kept.
    const Vessa::MethodInfo* MethodInfo = nullptr;
    std::vector<const TypeInfo*> ParameterInfos;
    Declaration Attribute;
};

/// In every list of members the properties come before the fields.
struct CachedType
{
    const TypeInfo* Type = nullptr;
    std::vector<CachedAttributableMember<InjectAttribute>> InjectableMembers;
    std::vector<CachedAttributableMember<BindAttribute>> BindableMembers;
    std::vector<CachedAttributableMethod<OnClickAttribute>> OnClickEventMethods;
    std::vector<std::shared_ptr<const IClassMember>> AddComponentables;
    std::vector<CachedAttributableMethod<SubscribeAttribute>> SubscribeMethods;
    std::vector<CachedAttributableMethod<ScheduleAttribute>> SchedulerMethods;
    std::vector<CachedAttributableMember<UpdatableAttribute>> FrameUpdatables;
    std::vector<CachedAttributableMember<UpdatableAttribute>> FixedUpdatables;
    std::vector<CachedAttributableMember<UpdatableAttribute>> LateUpdatables;

    /// The class's own, then the inherited ones, the nearest base first; inherited ones marked NonPublic come last.
    std::vector<const MethodInfo*> Methods;
    std::vector<const MemberInfo*> Properties;
    std::vector<const MemberInfo*> Fields;

    std::string ToString() const { return "[Cached] " + Type->Name(); }
};

} // namespace Quor
