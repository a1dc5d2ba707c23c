/*
 * Turns a class's table into a CachedType and keeps it by the address of its TypeInfo. Get looks
 * under the lock, builds outside it when there is no record, and locks again to store. BuildRecord
 * first lists the members and methods, then filters those lists by kind of declaration, so the
 * lists have to be filled before the filters run.
 */
#include "kernel/reflection/reflection_cache.hpp"

#include "engine/core/console.hpp"
#include "kernel/scheduling/updatable.hpp"
#include "kernel/startup/base_engine.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Quor
{
namespace
{

/// Takes each name once for each class that declares it, and moves what the bases keep to themselves to the end.
template <class Member>
std::vector<const Member*> Walk(const TypeInfo& type, const std::vector<const Member*>& all)
{
    std::vector<const Member*> listed;
    for (const Member* member : all)
    {
        // A property redeclared in a derived class has another DeclaringType, so both entries
        // stay.
        const auto isSame = [member](const Member* other)
        { return other->Name == member->Name && other->DeclaringType == member->DeclaringType; };
        if (std::ranges::none_of(listed, isSame))
            listed.push_back(member);
    }
    // Stable, so that within both groups the order of the table is kept, and with it the nearest
    // base before the farther ones.
    std::ranges::stable_partition(
        listed, [&type](const Member* member)
        { return member->DeclaringType == &type || !member->Attributes.template Has<NonPublic>(); });
    return listed;
}

template <class Declaration>
std::vector<CachedAttributableMember<Declaration>> AttributedMembers(const CachedType& record)
{
    std::vector<CachedAttributableMember<Declaration>> found;
    const auto examine = [&found](const auto& member)
    {
        // The declaration is copied into the record, and the member, a temporary of the caller, is
        // copied to the heap under its concrete class, so its Category still holds.
        if (const Declaration* attribute = ClassMemberExtensions::GetCustomAttribute<Declaration>(member))
            found.push_back({std::make_shared<std::remove_cvref_t<decltype(member)>>(member), *attribute});
    };
    for (const MemberInfo* property : record.Properties)
        examine(ClassProperty(*property));
    for (const MemberInfo* field : record.Fields)
        examine(ClassField(*field));
    return found;
}

/// The method's own declaration, or that of the nearest method it overrides.
template <class Declaration>
const Declaration* DeclarationOf(const MethodInfo& method)
{
    const Declaration* found = method.Attributes.Find<Declaration>();
    if (const TypeInfo* base = method.DeclaringType->BaseType())
    {
        for (const MethodInfo* overridden : base->Methods())
        {
            // Parameters must match as well as the name, or an overload in a base would pass its
            // declaration on. The first match with a declaration wins, and later ones are skipped.
            if (!found && overridden->Name == method.Name && overridden->Parameters == method.Parameters)
                found = overridden->Attributes.Find<Declaration>();
        }
    }
    return found;
}

template <class Declaration>
std::vector<CachedAttributableMethod<Declaration>> AttributedMethods(const CachedType& record)
{
    std::vector<CachedAttributableMethod<Declaration>> found;
    for (const MethodInfo* method : record.Methods)
    {
        const Declaration* attribute = DeclarationOf<Declaration>(*method);
        if (!attribute)
            continue;
        std::vector<const TypeInfo*> parameters;
        parameters.reserve(method->Parameters.size());
        // An entry is a function that yields the type, called here so that users of the record
        // need not.
        for (const TypeGetter parameter : method->Parameters)
            parameters.push_back(&parameter());
        found.push_back({method, std::move(parameters), *attribute});
    }
    return found;
}

void SplitUpdatables(CachedType& record)
{
    for (const auto& updatable : AttributedMembers<UpdatableAttribute>(record))
    {
        const TypeInfo& memberType = updatable.ClassMember->MemberType();
        bool isListed = false;
        const auto listIfImplements = [&](const TypeInfo& interface, auto& list)
        {
            // The class has to derive from the interface: a member declared as IFrameUpdatable
            // itself is not listed.
            if (memberType == interface || !memberType.IsA(interface))
                return;
            // The lists do not exclude each other: a class that implements both IFrameUpdatable
            // and IFixedUpdatable goes into both.
            list.push_back(updatable);
            isListed = true;
        };
        listIfImplements(TypeOf<IFrameUpdatable>(), record.FrameUpdatables);
        listIfImplements(TypeOf<IFixedUpdatable>(), record.FixedUpdatables);
        listIfImplements(TypeOf<ILateUpdatable>(), record.LateUpdatables);

        if (!isListed && BaseEngine::Instance()->Configuration()->Logging.DisplayUpdatableLogs)
        {
            Log::Error(fmt::format("Type {} contains propery or field {} which has an [UpdatableAttribute] attribute "
                                   "but doesn't implement an IUpdatable* interface. The update method(s) will not be "
                                   "called.",
                                   record.ToString(), updatable.ClassMember->Name()));
        }
    }
}

CachedType BuildRecord(const TypeInfo& type)
{
    CachedType record{.Type = &type};
    for (const MemberInfo* member : Walk(type, type.Members()))
        (member->IsField() ? record.Fields : record.Properties).push_back(member);
    record.Methods = Walk(type, type.Methods());

    record.InjectableMembers = AttributedMembers<InjectAttribute>(record);
    record.BindableMembers = AttributedMembers<BindAttribute>(record);
    record.OnClickEventMethods = AttributedMethods<OnClickAttribute>(record);
    record.SubscribeMethods = AttributedMethods<SubscribeAttribute>(record);
    SplitUpdatables(record);
    for (const auto& member : AttributedMembers<AddComponentAttribute>(record))
        record.AddComponentables.push_back(member.ClassMember);
    record.SchedulerMethods = AttributedMethods<ScheduleAttribute>(record);
    return record;
}

} // namespace

const CachedType& ReflectionCache::Get(const TypeInfo& type)
{
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = cachedTypes.find(&type); found != cachedTypes.end())
        {
            ++Hits;
            // The reference outlives the lock, as an unordered_map does not move its elements when
            // it grows and no entry is removed.
            return found->second;
        }
    }

    // Building may log, and the console's listeners must not run under this lock.
    CachedType record = BuildRecord(type);
    const std::scoped_lock lock(mutex);
    // Two threads may have built the same record at once: the first to arrive here stores its own
    // and counts a miss, the second drops its own, gets the stored one and counts a hit.
    const auto [stored, isNew] = cachedTypes.try_emplace(&type, std::move(record));
    ++(isNew ? Misses : Hits);
    return stored->second;
}

} // namespace Quor
