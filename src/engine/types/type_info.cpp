/*
 * Casts, reads, writes, calls and creates through the tables of types. A request on a member or
 * method first walks the owner's declared bases to the part that declared it, and only then runs
 * the stored function, which casts that address without a check. A table is filled by its describe
 * function, takes over the entries of its base class, and is listed by native type last. The list
 * is shared by all threads and guarded by one mutex.
 */
#include "engine/types/type_info.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/type_name.hpp"
#include "engine/types/type.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Vessa
{
namespace
{

/// The tables made so far, so that an object can be traced from a base pointer to its real class.
struct KnownTables
{
    std::mutex Mutex;
    std::unordered_map<std::type_index, const TypeInfo*> ByType;
};

// Made on first use, since a static in another source file may build its table before statics of
// this one are ready.
KnownTables& Known()
{
    static KnownTables known;
    return known;
}

void* AddressAs(Instance owner, const TypeInfo& declaring, const std::string& member)
{
    if (void* address = owner.CastTo(declaring))
        return address;
    // An empty owner also casts to null, and is reported as "nothing".
    throw InvalidCastException(fmt::format("{}.{} cannot be used on {}", declaring.Name(), member,
                                           owner ? owner.Type->Name() : std::string("nothing")));
}

template <class Info>
const Info* FindNamed(const std::vector<const Info*>& infos, std::string_view name)
{
    // The first match wins. A class's own entries stand before those of its bases, so its member
    // hides an inherited one of the same name.
    const auto found = std::ranges::find_if(infos, [name](const Info* info) { return info->Name == name; });
    return found == infos.end() ? nullptr : *found;
}

} // namespace

void* Instance::CastTo(const TypeInfo& type) const
{
    if (!Address || Type == &type)
        return Address;
    for (const TypeInfo::BaseInfo& base : Type->Bases())
    {
        // An upcast may shift the address, as for a second base class, so the walk pairs the
        // shifted address with the type it belongs to. It goes depth first and only towards bases,
        // never down to a subclass.
        if (void* address = Instance{base.Upcast(Address), base.Type}.CastTo(type))
            return address;
    }
    return nullptr;
}

Instance Instance::Target() const
{
    if (!Address)
        return {};
    const TypeShape& shape = Type->Shape();
    Instance inner;
    switch (shape.Kind)
    {
    case TypeKind::Any:
        inner = static_cast<const Value*>(Address)->Held();
        break;
    case TypeKind::Shared:
        inner = shape.GetShared(Address).Get();
        break;
    case TypeKind::Reference:
        if (Object* object = shape.GetObject(Address))
            inner = Of(*object);
        break;
    case TypeKind::Optional:
        // An optional calls back at most once; an empty one leaves inner empty.
        shape.ForEach(Address, [&inner](Instance, Instance element) { inner = element; });
        break;
    default:
        return *this;
    }
    // An optional holding a shared_ptr takes two steps to reach the object. An empty step ends at
    // the null check above.
    return inner.Target();
}

const void* AttributeList::Find(const std::type_info& kind) const
{
    // Kinds are compared exactly, so asking for the base class of an attribute does not find it.
    const auto found = std::ranges::find_if(entries, [&kind](const Entry& entry) { return *entry.Kind == kind; });
    return found == entries.end() ? nullptr : found->Data.get();
}

void* MemberInfo::OwnerAddress(Instance owner) const
{
    return AddressAs(owner, *DeclaringType, Name);
}

Instance MemberInfo::FieldOf(Instance owner) const
{
    return IsField() ? Instance{Locate(OwnerAddress(owner)), &Type()} : Instance{};
}

Value MemberInfo::GetValue(Instance owner) const
{
    return IsField() ? Value::CopyOf(FieldOf(owner)) : Getter(OwnerAddress(owner));
}

void MemberInfo::SetValue(Instance owner, const Value& value) const
{
    // Asked first, because calling an empty Setter would throw std::bad_function_call.
    if (!CanWrite())
        throw InvalidOperationException(fmt::format("{}.{} has no setter", DeclaringType->Name(), Name));
    if (!IsField())
        Setter(OwnerAddress(owner), value);
    else if (!value.AssignTo(FieldOf(owner)))
        value.ThrowInvalidCast(Type());
}

// Defaults belong to the last parameters. With 3 parameters and 2 defaults, parameter 0 has none
// (3 - 0 is more than 2), parameter 1 gets Values[2 - 2] and parameter 2 gets Values[2 - 1]. The
// range check comes before the unsigned subtraction, which would otherwise wrap.
const Value* MethodInfo::DefaultOf(std::size_t parameter) const
{
    const auto* defaults = Attributes.Find<DefaultArguments>();
    if (!defaults || parameter >= Parameters.size() || Parameters.size() - parameter > defaults->Values.size())
        return nullptr;
    return &defaults->Values[defaults->Values.size() - (Parameters.size() - parameter)];
}

Value MethodInfo::Invoke(Instance owner, std::span<const Value> arguments) const
{
    void* address = AddressAs(owner, *DeclaringType, Name);
    if (arguments.size() == Parameters.size())
        return Call(address, arguments);

    // Defaults run unbroken to the last parameter, so when the first missing one has a default,
    // the rest do too. Too many arguments also give null here.
    if (!DefaultOf(arguments.size()))
    {
        throw ArgumentException(fmt::format("{}.{} takes {} arguments, not {}", DeclaringType->Name(), Name,
                                            Parameters.size(), arguments.size()));
    }
    std::vector<Value> complete(arguments.begin(), arguments.end());
    // Ends with one value for each parameter, which Call needs because it indexes its arguments
    // without checking their number.
    while (const Value* next = DefaultOf(complete.size()))
        complete.push_back(*next);
    return Call(address, complete);
}

Value MethodInfo::Invoke(Instance owner) const
{
    return Invoke(owner, {});
}

TypeInfo::TypeInfo(const std::type_info& native, const TypeShape& shape, void (*describe)(TypeInfo&))
    : fullName(FullTypeName(native)), name(SimpleTypeName(fullName)), shape(shape)
{
    // The lock is not held yet: describe makes the tables of the bases, whose constructors take
    // the same mutex, and a thread cannot lock a std::mutex twice.
    describe(*this);
    if (baseType)
    {
        // The base's lists already include those of its own base, so one level is enough.
        // Interfaces add casts but no members.
        members.insert(members.end(), baseType->members.begin(), baseType->members.end());
        methods.insert(methods.end(), baseType->methods.begin(), baseType->methods.end());
    }
    const std::scoped_lock lock(Known().Mutex);
    // Listed last, so that Find cannot give out a half-filled table.
    Known().ByType.emplace(native, this);
}

const TypeInfo* TypeInfo::Find(const std::type_info& native)
{
    const std::scoped_lock lock(Known().Mutex);
    const auto found = Known().ByType.find(native);
    return found == Known().ByType.end() ? nullptr : found->second;
}

bool TypeInfo::IsA(const TypeInfo& other) const
{
    return this == &other ||
           std::ranges::any_of(bases, [&other](const BaseInfo& base) { return base.Type->IsA(other); });
}

const MemberInfo* TypeInfo::FindMember(std::string_view memberName) const
{
    return FindNamed(members, memberName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const
{
    return FindNamed(methods, methodName);
}

SharedInstance TypeInfo::Create() const
{
    return Create({});
}

SharedInstance TypeInfo::Create(std::span<const Value> arguments) const
{
    if (arguments.empty() && shape.Create)
        return {shape.Create(), this};
    // Matched by count alone: of two constructors with the same count, the first declared is used.
    for (const ConstructorInfo& constructor : constructors)
    {
        if (constructor.ParameterCount == arguments.size())
            return {constructor.Create(arguments), this};
    }
    throw InvalidOperationException(
        IsAbstract() ? fmt::format("{} is abstract and cannot be created", fullName)
                     : fmt::format("{} has no constructor with {} arguments", fullName, arguments.size()));
}

MemberInfo& TypeInfo::AddMember(std::string_view memberName, TypeGetter type)
{
    // Held by pointer, so that its address survives the growth of ownMembers; members and the
    // tables of subclasses point to it.
    MemberInfo& member = *ownMembers.emplace_back(std::make_unique<MemberInfo>());
    member.Name = memberName;
    member.DeclaringType = this;
    member.Type = type;
    members.push_back(&member);
    return member;
}

MethodInfo& TypeInfo::AddMethod(std::string_view methodName, std::initializer_list<TypeGetter> parameters)
{
    MethodInfo& method = *ownMethods.emplace_back(std::make_unique<MethodInfo>());
    method.Name = methodName;
    method.DeclaringType = this;
    method.Parameters = parameters;
    // A name may repeat; FindMethod then gives the first one added.
    methods.push_back(&method);
    return method;
}

} // namespace Vessa
