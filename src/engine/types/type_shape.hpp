// Works out, at compile time, the TypeShape of any C++ type.
#pragma once

#include "engine/types/value.hpp"

#include <optional>
#include <type_traits>

namespace Vessa::Shapes
{

// Fits templates of one type parameter, such as shared_ptr, weak_ptr and optional.
template <class T, template <class> class Template>
inline constexpr bool IsInstanceOf = false;
template <class T, template <class> class Template>
inline constexpr bool IsInstanceOf<Template<T>, Template> = true;

// Also true when Describe is inherited. A free Describe does not count.
template <class T>
concept HasOwnTable = requires
{
    &T::Describe;
};

// A class with its own table stays a record even if it can be iterated, so that its declared
// members are used.
template <class T>
concept Container = !HasOwnTable<T> && requires(const T& container)
{
    typename T::value_type;
    container.begin();
    container.end();
};

template <class T>
concept Map = Container<T> && requires
{
    typename T::mapped_type;
};

/// Containers claim to be copyable whatever they hold, so ask the element. Polymorphic objects are never copied.
template <class T>
constexpr bool CanCopy()
{
    // A vector of unique_ptr claims to be copy-assignable, but its element is not, so the answer
    // is false. A map is asked for its mapped type because its value_type is a pair with a const
    // key, which cannot be assigned.
    if constexpr (std::same_as<T, Json>)
        return true;
    else if constexpr (Map<T>)
        return CanCopy<typename T::mapped_type>();
    else if constexpr (Container<T>)
        return CanCopy<std::remove_const_t<typename T::value_type>>();
    else
        return !std::is_polymorphic_v<T> && std::is_copy_assignable_v<T>;
}

// Gives the declared type, not the real class that Instance::Of looks for. The const is dropped
// only because Instance has no const form; a map key must not be changed through it.
template <class T>
Instance InstanceAt(const T& value)
{
    return {const_cast<T*>(std::addressof(value)), &TypeOf<T>()};
}

template <class T>
T& At(void* address)
{
    return *static_cast<T*>(address);
}

template <class T>
const T& At(const void* address)
{
    return *static_cast<const T*>(address);
}

template <class T>
void DescribeMap(TypeShape& shape)
{
    using Key = typename T::key_type;
    using Element = typename T::mapped_type;
    shape.Kind = TypeKind::Map;
    shape.Key = TypeOf<Key>;
    shape.Element = TypeOf<Element>;
    shape.ForEach = [](const void* map, const TypeShape::Visitor& visit)
    {
        for (const auto& [key, element] : At<T>(map))
            visit(InstanceAt(key), InstanceAt(element));
    };
    // Insert uses operator[], which default-constructs a missing element before it is assigned.
    // Without both abilities Clear and Insert stay null, and the map can only be visited.
    if constexpr (std::is_default_constructible_v<Element> && std::is_move_assignable_v<Element>)
    {
        shape.Clear = [](void* map) { At<T>(map) = T(); };
        // An existing key gets the new element: inserting "a" with 2 into {"a": 1} leaves {"a":
        // 2}.
        shape.Insert = [](void* map, void* key, void* element)
        { At<T>(map)[At<Key>(key)] = std::move(At<Element>(element)); };
    }
}

template <class T>
void DescribeList(TypeShape& shape)
{
    using Element = std::remove_const_t<typename T::value_type>;
    shape.Kind = TypeKind::List;
    shape.Element = TypeOf<Element>;
    shape.ForEach = [](const void* list, const TypeShape::Visitor& visit)
    {
        // A vector<bool> yields temporaries here, so an element's address may be used only during
        // the visit.
        for (const Element& element : At<T>(list))
            visit({}, InstanceAt(element));
    };
    // Inserting at a position suits vectors and sets alike; for a set the position is a hint, and
    // a duplicate changes nothing. A std::array has no insert, so its Clear and Insert stay null.
    if constexpr (requires(T & list, Element element) { list.insert(list.end(), std::move(element)); })
    {
        shape.Clear = [](void* list) { At<T>(list).clear(); };
        shape.Insert = [](void* list, void*, void* element)
        { At<T>(list).insert(At<T>(list).end(), std::move(At<Element>(element))); };
    }
}

template <class T>
void DescribeOptional(TypeShape& shape)
{
    using Element = typename T::value_type;
    shape.Kind = TypeKind::Optional;
    shape.Element = TypeOf<Element>;
    shape.ForEach = [](const void* optional, const TypeShape::Visitor& visit)
    {
        // Visits once or not at all, with an empty key. Instance::Target relies on this to unwrap
        // the optional.
        if (At<T>(optional))
            visit({}, InstanceAt(*At<T>(optional)));
    };
    shape.Clear = [](void* optional) { At<T>(optional).reset(); };
    // Replaces what is held, so after two inserts only the second element remains. Using emplace
    // spares the element from having to be assignable.
    shape.Insert = [](void* optional, void*, void* element)
    { At<T>(optional).emplace(std::move(At<Element>(element))); };
}

template <class T>
void DescribeShared(TypeShape& shape)
{
    using Element = typename T::element_type;
    shape.Kind = TypeKind::Shared;
    shape.Element = TypeOf<std::remove_const_t<Element>>;
    // A weak_ptr leaves this false, and so does a polymorphic record.
    shape.OwnsTarget = IsInstanceOf<T, std::shared_ptr> && CanCopy<Element>();
    // Going through a weak_ptr serves both pointer kinds with one expression; an expired weak_ptr
    // gives an empty SharedInstance.
    shape.GetShared = [](const void* pointer)
    { return SharedInstance::Of(std::weak_ptr<Element>(At<T>(pointer)).lock()); };
    shape.SetShared = [](void* pointer, const SharedInstance& object)
    {
        // The cast gives null both for an empty object and for one of another class. Only the
        // second is refused, leaving the pointer as it was; an empty object clears it.
        const std::shared_ptr<Element> fitting = object.As<Element>();
        if (object && !fitting)
            return false;
        At<T>(pointer) = fitting;
        return true;
    };
}

template <class T>
void DescribeRef(TypeShape& shape)
{
    using Element = typename T::element_type;
    shape.Kind = TypeKind::Reference;
    shape.Element = TypeOf<std::remove_const_t<Element>>;
    // The element may be an interface that does not derive from Object, which dynamic_cast can
    // still cross from.
    shape.GetObject = [](const void* ref)
    { return const_cast<Object*>(dynamic_cast<const Object*>(At<T>(ref).Get())); };
    shape.SetObject = [](void* ref, Object* object)
    {
        // A refused object leaves the Ref unchanged; null is not refused.
        const T fitting = Ref<Object>(object).As<Element>();
        if (object && !fitting)
            return false;
        At<T>(ref) = fitting;
        return true;
    };
}

// The order of the tests matters. bool is also arithmetic, std::string also looks like a
// container, and each Map is a Container too, so the narrower test comes first. What matches
// nothing keeps the kind Record, and gets ToText if it has a fitting ToString().
template <class T>
void DescribeKind(TypeShape& shape)
{
    if constexpr (std::same_as<T, bool>)
        shape.Kind = TypeKind::Bool;
    else if constexpr (std::is_arithmetic_v<T>)
    {
        shape.Kind = std::is_integral_v<T> ? TypeKind::Integer : TypeKind::Float;
        shape.IsSigned = std::is_signed_v<T>;
    }
    else if constexpr (std::is_enum_v<T>)
    {
        shape.Kind = TypeKind::Enum;
        // std::is_signed is false for any enumeration, so the underlying type is asked.
        shape.IsSigned = std::is_signed_v<std::underlying_type_t<T>>;
    }
    else if constexpr (std::same_as<T, std::string>)
        shape.Kind = TypeKind::Text;
    else if constexpr (std::same_as<T, Value>)
        shape.Kind = TypeKind::Any;
    else if constexpr (std::same_as<T, Json>)
        shape.Kind = TypeKind::Json;
    else if constexpr (std::same_as<T, SharedInstance>)
    {
        shape.Kind = TypeKind::Shared;
        shape.GetShared = [](const void* pointer) { return At<T>(pointer); };
        // Takes any object, since a SharedInstance carries the type along; Element stays null for
        // the same reason.
        shape.SetShared = [](void* pointer, const SharedInstance& object)
        {
            At<T>(pointer) = object;
            return true;
        };
    }
    else if constexpr (IsInstanceOf<T, std::shared_ptr> || IsInstanceOf<T, std::weak_ptr>)
        DescribeShared<T>(shape);
    else if constexpr (IsInstanceOf<T, Ref>)
        DescribeRef<T>(shape);
    else if constexpr (IsInstanceOf<T, std::optional>)
        DescribeOptional<T>(shape);
    else if constexpr (Map<T>)
        DescribeMap<T>(shape);
    else if constexpr (Container<T>)
        DescribeList<T>(shape);
    else if constexpr (requires(const T& value) { std::string(value.ToString()); })
        shape.ToText = [](const void* value) { return std::string(At<T>(value).ToString()); };
}

// Starts from a shape whose operations are all null and sets those that T supports, so callers
// must test a pointer before using it. An abstract class, for example, gets no Create.
template <class T>
TypeShape Of()
{
    TypeShape shape{.Size = sizeof(T), .IsAbstract = std::is_abstract_v<T>, .IsPolymorphic = std::is_polymorphic_v<T>};
    DescribeKind<T>(shape);
    if constexpr (std::is_default_constructible_v<T>)
        shape.Create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    if constexpr (CanCopy<T>())
        shape.Assign = [](void* to, const void* from) { At<T>(to) = At<T>(from); };
    // The cast works at run time from the object's real class, so T may be an interface unrelated
    // to Object.
    if constexpr (std::is_polymorphic_v<T>)
        shape.FromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    return shape;
}

} // namespace Vessa::Shapes
