// A class describes itself once, and that one table serves scene files, copying, JSON, injection and binding:
//
//     void Scoreboard::Describe(Type<Scoreboard>& type)
//     {
//         type.Base<Component>()
//             .Field("Title", &Scoreboard::Title)
//             .Property("Score", &Scoreboard::Score, &Scoreboard::SetScore)
//             .Method("OnBackClick", &Scoreboard::OnBackClick, OnClickAttribute{{"BackButton"}});
//     }
//
// An enumeration has a free `void Describe(Type<Kind>&)` beside it. A subclass that adds nothing needs no Describe.
#pragma once

#include "engine/types/type_shape.hpp"

#include <utility>

namespace Vessa
{

template <class T>
class Type
{
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Replaces the name taken from the compiler; for the few classes whose simple names would clash.
    Type& Named(std::string_view name)
    {
        info.name = name;
        return *this;
    }

    template <class BaseClass>
    Type& Base()
    {
        info.baseType = &TypeOf<BaseClass>();
        return Implements<BaseClass>();
    }

    template <class Interface>
    Type& Implements()
    {
        static_assert(std::is_base_of_v<Interface, T> && !std::same_as<Interface, T>);
        info.bases.push_back({&TypeOf<Interface>(),
                              [](void* object) -> void* { return static_cast<Interface*>(static_cast<T*>(object)); }});
        return *this;
    }

    template <class... Declared>
    Type& Attribute(Declared... attributes)
    {
        info.attributes.Add(std::move(attributes)...);
        return *this;
    }

    template <class Held, class Owner, class... Declared>
    Type& Field(std::string_view name, Held Owner::*field, Declared... attributes)
    {
        MemberInfo& member = info.AddMember(name, TypeOf<Held>);
        member.Locate = [field](void* owner) -> void* { return std::addressof(static_cast<T*>(owner)->*field); };
        member.Attributes.Add(std::move(attributes)...);
        return *this;
    }

    /// The getter and the setter are member functions, or functions that take the object first. A property that can
    /// only be read has `nullptr` for its setter.
    template <class Getter, class Setter, class... Declared>
    Type& Property(std::string_view name, Getter getter, Setter setter, Declared... attributes)
    {
        using Held = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        MemberInfo& member = info.AddMember(name, TypeOf<Held>);
        member.Getter = [getter](void* owner) { return Value(std::invoke(getter, *static_cast<T*>(owner))); };
        if constexpr (!std::is_null_pointer_v<Setter>)
        {
            member.Setter = [setter](void* owner, const Value& value)
            { std::invoke(setter, *static_cast<T*>(owner), value.As<Held>()); };
        }
        member.Attributes.Add(std::move(attributes)...);
        return *this;
    }

    /// Parameters are taken by value or by const reference; objects of the scene as Refs.
    template <class Result, class Owner, class... Parameters, class... Declared>
    Type& Method(std::string_view name, Result (Owner::*method)(Parameters...), Declared... attributes)
    {
        AddMethod<Result, std::remove_cvref_t<Parameters>...>(name, method).Attributes.Add(std::move(attributes)...);
        return *this;
    }

    template <class Result, class Owner, class... Parameters, class... Declared>
    Type& Method(std::string_view name, Result (Owner::*method)(Parameters...) const, Declared... attributes)
    {
        AddMethod<Result, std::remove_cvref_t<Parameters>...>(name, method).Attributes.Add(std::move(attributes)...);
        return *this;
    }

    /// The constructor without arguments is known without this.
    template <class... Parameters>
    Type& Constructor()
    {
        info.constructors.push_back({sizeof...(Parameters), [](std::span<const Value> arguments)
                                     {
                                         return Apply<Parameters...>(
                                             [](Parameters... values) -> std::shared_ptr<void>
                                             { return std::make_shared<T>(std::move(values)...); },
                                             arguments, std::index_sequence_for<Parameters...>());
                                     }});
        return *this;
    }

    template <std::same_as<T> Enumeration>
    Type& Enumerator(std::string_view name, Enumeration value)
    {
        info.enumerators.push_back({std::string(name), static_cast<std::int64_t>(value)});
        return *this;
    }

    /// Reads the type from JSON that is not an object, such as [1, 2] or "#ff8800". It throws for what it cannot read.
    Type& Shorthand(void (*read)(const Json&, T&))
    {
        info.readShorthand = [read](const Json& json, void* target) { read(json, *static_cast<T*>(target)); };
        return *this;
    }

    /// Its JSON is the text of its ToString(); a Shorthand reads it back.
    Type& WrittenAsText()
    {
        info.isWrittenAsText = true;
        return *this;
    }

private:
    template <class... Parameters, class Function, std::size_t... Indexes>
    static decltype(auto) Apply(Function function, [[maybe_unused]] std::span<const Value> arguments,
                                std::index_sequence<Indexes...>)
    {
        return function(arguments[Indexes].template As<Parameters>()...);
    }

    template <class Result, class... Parameters, class Pointer>
    MethodInfo& AddMethod(std::string_view name, Pointer pointer)
    {
        MethodInfo& method = info.AddMethod(name, {TypeOf<Parameters>...});
        method.Call = [pointer](void* owner, std::span<const Value> arguments)
        {
            const auto call = [&](Parameters&&... values)
            {
                if constexpr (std::is_void_v<Result>)
                {
                    (static_cast<T*>(owner)->*pointer)(std::move(values)...);
                    return Value();
                }
                else
                    return Value((static_cast<T*>(owner)->*pointer)(std::move(values)...));
            };
            return Apply<Parameters...>(call, arguments, std::index_sequence_for<Parameters...>());
        };
        return method;
    }

    TypeInfo& info;
};

namespace Shapes
{

/// Names the class that a `Describe` belongs to, which for an inherited one is the nearest base that has a table.
template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

template <class T>
void FillTable(TypeInfo& info)
{
    [[maybe_unused]] Type<T> type(info);
    if constexpr (requires { T::Describe(type); })
        T::Describe(type);
    else if constexpr (requires { Describe(type); })
        Describe(type);
    else if constexpr (requires { DescribedBy(&T::Describe); })
        type.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();

    // A base class can add to the table of each of its subclasses what only the compiler knows about them.
    if constexpr (requires { T::DescribeSubclass(type); })
        T::DescribeSubclass(type);
}

} // namespace Shapes

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo info(typeid(T), Shapes::Of<T>(), Shapes::FillTable<T>);
    return info;
}

} // namespace Vessa
