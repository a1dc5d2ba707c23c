// What the program knows about a type at run time. A class fills its own table in `Describe` (see type.hpp); numbers,
// texts, containers and pointers are known by their shape. Tables never change once made, so any thread may read them.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_fwd.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Vessa
{

/// Tables name each other through these, so that a class may have members that lead back to it.
using TypeGetter = const TypeInfo& (*)();

/// Something in memory, together with its type. It owns nothing.
struct Instance
{
    void* Address = nullptr;
    const TypeInfo* Type = nullptr;

    /// A polymorphic object is taken as its real class, when that class's table has been made.
    template <class T>
    static Instance Of(T& object);

    explicit operator bool() const { return Address != nullptr; }

    /// The address of its part of that type; null when it is not one.
    void* CastTo(const TypeInfo& type) const;

    template <class T>
    T* As() const
    {
        return static_cast<T*>(CastTo(TypeOf<T>()));
    }

    /// What a pointer, Ref, optional or Value leads to in the end (possibly nothing); anything else is itself.
    Instance Target() const;
};

/// A shared object whose class is known only at run time. A Value of it can be stored in any fitting shared_ptr.
struct SharedInstance
{
    std::shared_ptr<void> Pointer;
    const TypeInfo* Type = nullptr;

    template <class T>
    static SharedInstance Of(const std::shared_ptr<T>& object)
    {
        const Instance instance = object ? Instance::Of(*object) : Instance{};
        return {{std::const_pointer_cast<std::remove_const_t<T>>(object), instance.Address}, instance.Type};
    }

    explicit operator bool() const { return Pointer != nullptr; }
    Instance Get() const { return {Pointer.get(), Type}; }

    /// Null when it is not a T.
    template <class T>
    std::shared_ptr<T> As() const
    {
        T* object = Get().As<std::remove_const_t<T>>();
        return object ? std::shared_ptr<T>(Pointer, object) : nullptr;
    }
};

/// The declarations on a class or member. The engine stores them without knowing what they mean.
class AttributeList
{
public:
    struct Entry
    {
        const std::type_info* Kind;
        std::shared_ptr<const void> Data;
    };

    template <class... Attributes>
    void Add(Attributes... attributes)
    {
        (entries.push_back({&typeid(Attributes), std::shared_ptr<const void>(new Attributes(std::move(attributes)))}),
         ...);
    }

    /// The first of that kind, or null.
    template <class Attribute>
    const Attribute* Find() const
    {
        return static_cast<const Attribute*>(Find(typeid(Attribute)));
    }
    const void* Find(const std::type_info& kind) const;

    template <class Attribute>
    bool Has() const
    {
        return Find(typeid(Attribute)) != nullptr;
    }

    const std::vector<Entry>& All() const { return entries; }

private:
    std::vector<Entry> entries;
};

/// On a member: it is no part of the class's public face. Plain JSON leaves it out; a scene file may still set it.
struct NonPublic
{
};

/// On a member: plain JSON neither writes nor reads it.
struct JsonIgnore
{
};

/// A field, or a property made of a getter and perhaps a setter.
struct MemberInfo
{
    std::string Name;
    const TypeInfo* DeclaringType = nullptr;
    TypeGetter Type = nullptr;
    AttributeList Attributes;

    // Each takes the address of the owner as its declaring type. A field has the first; a property the others.
    std::function<void*(void*)> Locate;
    std::function<Value(void*)> Getter;
    std::function<void(void*, const Value&)> Setter;

    bool IsField() const { return Locate != nullptr; }
    bool CanWrite() const { return IsField() || Setter != nullptr; }

    /// A field in place, which also serves for what cannot be copied; nothing for a property.
    Instance FieldOf(Instance owner) const;

    /// A copy. These three throw InvalidCastException when the owner is of another class.
    Value GetValue(Instance owner) const;

    /// Converts as Value::As does, and throws when the value does not fit or there is no setter.
    void SetValue(Instance owner, const Value& value) const;

private:
    void* OwnerAddress(Instance owner) const;
};

struct MethodInfo
{
    std::string Name;
    const TypeInfo* DeclaringType = nullptr;
    std::vector<TypeGetter> Parameters;
    AttributeList Attributes;
    std::function<Value(void*, std::span<const Value>)> Call;

    /// What the method's DefaultArguments give for that parameter, or null.
    const Value* DefaultOf(std::size_t parameter) const;

    /// Missing arguments are taken from the defaults. Throws ArgumentException when the count is still wrong, and
    /// InvalidCastException when an argument does not fit. A method without a result gives an empty Value.
    Value Invoke(Instance owner, std::span<const Value> arguments) const;
    Value Invoke(Instance owner) const;
};

enum class TypeKind
{
    Record, ///< Any other class; its members are those of its table.
    Bool,
    Integer,
    Float,
    Text,
    Enum,
    List,
    Map,
    Optional,
    Shared,    ///< shared_ptr, weak_ptr, SharedInstance
    Reference, ///< Ref
    Any,       ///< Value
    Json,
};

/// How to work on values of a type without knowing it. Operations that make no sense for the type are null.
struct TypeShape
{
    using Visitor = std::function<void(Instance key, Instance element)>;

    TypeKind Kind = TypeKind::Record;
    std::size_t Size = 0;
    bool IsSigned = false;
    bool IsAbstract = false;
    bool IsPolymorphic = false;

    /// A shared_ptr to a plain record that can be changed: a copy of its owner gets a record of its own.
    bool OwnsTarget = false;

    /// What a container, optional or pointer holds; and the keys of a map.
    TypeGetter Element = nullptr;
    TypeGetter Key = nullptr;

    std::shared_ptr<void> (*Create)() = nullptr;
    void (*Assign)(void* to, const void* from) = nullptr;
    std::string (*ToText)(const void*) = nullptr;

    /// The object as this class or interface; null when it is not one.
    void* (*FromObject)(Object*) = nullptr;

    // Lists, maps and optionals. Insert moves from its arguments.
    void (*ForEach)(const void*, const Visitor&) = nullptr;
    void (*Clear)(void*) = nullptr;
    void (*Insert)(void*, void* key, void* element) = nullptr;

    // Pointers. The setters tell whether the object fits.
    SharedInstance (*GetShared)(const void*) = nullptr;
    bool (*SetShared)(void*, const SharedInstance&) = nullptr;
    Object* (*GetObject)(const void*) = nullptr;
    bool (*SetObject)(void*, Object*) = nullptr;
};

class TypeInfo
{
public:
    struct BaseInfo
    {
        const TypeInfo* Type;
        void* (*Upcast)(void*);
    };

    struct Enumerator
    {
        std::string Name;
        std::int64_t Number;
    };

    struct ConstructorInfo
    {
        std::size_t ParameterCount;
        std::shared_ptr<void> (*Create)(std::span<const Value>);
    };

    TypeInfo(const std::type_info& native, const TypeShape& shape, void (*describe)(TypeInfo&));
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// The table of a class, if it has been made by now.
    static const TypeInfo* Find(const std::type_info& native);

    /// "Scoreboard", and "Quor.Scoreboard".
    const std::string& Name() const { return name; }
    const std::string& FullName() const { return fullName; }

    const TypeShape& Shape() const { return shape; }
    TypeKind Kind() const { return shape.Kind; }
    bool IsAbstract() const { return shape.IsAbstract; }

    /// What a container, optional or pointer holds; null for other types.
    const TypeInfo* ElementType() const { return shape.Element ? &shape.Element() : nullptr; }

    const TypeInfo* BaseType() const { return baseType; }

    /// The base class and the interfaces that the class itself names.
    const std::vector<BaseInfo>& Bases() const { return bases; }

    /// True for the type itself, its base classes and all their interfaces.
    bool IsA(const TypeInfo& other) const;
    template <class T>
    bool IsA() const
    {
        return IsA(TypeOf<T>());
    }

    /// Whether a scene object or component is of this class or interface.
    bool IsTypeOf(Object& object) const { return shape.FromObject && shape.FromObject(&object); }

    /// The class's own members and methods in the order declared, then those of each base, the nearest first.
    const std::vector<const MemberInfo*>& Members() const { return members; }
    const std::vector<const MethodInfo*>& Methods() const { return methods; }
    const MemberInfo* FindMember(std::string_view memberName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// The class's own attributes; FindAttribute also asks the base classes.
    const AttributeList& Attributes() const { return attributes; }
    template <class Attribute>
    const Attribute* FindAttribute() const
    {
        const Attribute* own = attributes.Find<Attribute>();
        return own || !baseType ? own : baseType->FindAttribute<Attribute>();
    }

    const std::vector<Enumerator>& Enumerators() const { return enumerators; }

    /// Reads the short JSON form that the class has declared, if any.
    const std::function<void(const Json&, void*)>& ReadShorthand() const { return readShorthand; }
    bool IsWrittenAsText() const { return isWrittenAsText; }

    /// Throws InvalidOperationException when the class has no constructor for that many arguments.
    SharedInstance Create() const;
    SharedInstance Create(std::span<const Value> arguments) const;

    bool operator==(const TypeInfo& other) const { return this == &other; }

private:
    template <class T>
    friend class Type;

    MemberInfo& AddMember(std::string_view memberName, TypeGetter type);
    MethodInfo& AddMethod(std::string_view methodName, std::initializer_list<TypeGetter> parameters);

    std::string fullName;
    std::string name;
    TypeShape shape;
    const TypeInfo* baseType = nullptr;
    std::vector<BaseInfo> bases;
    std::vector<std::unique_ptr<MemberInfo>> ownMembers;
    std::vector<std::unique_ptr<MethodInfo>> ownMethods;
    std::vector<const MemberInfo*> members;
    std::vector<const MethodInfo*> methods;
    std::vector<ConstructorInfo> constructors;
    std::vector<Enumerator> enumerators;
    AttributeList attributes;
    std::function<void(const Json&, void*)> readShorthand;
    bool isWrittenAsText = false;
};

template <class T>
Instance Instance::Of(T& object)
{
    auto* address = const_cast<std::remove_const_t<T>*>(std::addressof(object));
    if constexpr (std::is_polymorphic_v<T>)
    {
        if (const TypeInfo* real = TypeInfo::Find(typeid(object)))
            return {dynamic_cast<void*>(address), real};
    }
    return {address, &TypeOf<std::remove_const_t<T>>()};
}

} // namespace Vessa
