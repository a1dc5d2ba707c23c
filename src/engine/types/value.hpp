// Any one value, or none, together with its type. A Value never changes what it holds, so copies are cheap and may go
// to other threads. Include type.hpp where one is made or read.
#pragma once

#include "engine/types/type_info.hpp"

#include <cstring>
#include <optional>

namespace Vessa
{

class Value
{
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text);
    Value(std::string_view text);

    template <class T, class Held = std::remove_cvref_t<T>>
    requires(!std::same_as<Held, Value> && !std::is_pointer_v<std::decay_t<T>> &&
             !std::same_as<Held, std::string_view> && !std::is_null_pointer_v<Held> &&
             !std::same_as<Held, std::span<const Value>>) Value(T&& value)
        : type(&TypeOf<Held>())
    {
        if constexpr (std::is_trivially_copyable_v<Held> && sizeof(Held) <= sizeof(small) && alignof(Held) <= 8)
            ::new (static_cast<void*>(small)) Held(value);
        else
            large = std::make_shared<Held>(std::forward<T>(value));
    }

    /// Holds the object itself, as a value of its class.
    static Value Adopt(SharedInstance object);
    static Value CopyOf(Instance source);

    /// Null for an empty Value.
    const TypeInfo* Type() const { return type; }
    std::string TypeName() const;
    bool IsEmpty() const { return type == nullptr; }

    /// Empty, or a pointer, Ref or optional that leads nowhere, or a JSON null.
    bool IsNull() const;

    /// What is held, for reading only.
    Instance Held() const { return {large ? large.get() : type ? const_cast<std::byte*>(small) : nullptr, type}; }

    /// What is held, if it is exactly a T.
    template <class T>
    const T* GetIf() const
    {
        return Is<T>() ? static_cast<const T*>(Held().Address) : nullptr;
    }

    template <class T>
    bool Is() const
    {
        return type == &TypeOf<T>();
    }

    /// A cast. Besides the exact type: pointers and Refs go to any class that their object has, lists go element by
    /// element, a value goes into an optional, and none goes into whatever can be empty. Numbers do not convert.
    template <class T>
    std::optional<T> TryAs() const
    {
        if constexpr (std::same_as<T, Value>)
            return std::optional<Value>(std::in_place, *this);
        else
        {
            if (const T* exact = GetIf<T>())
                return *exact;
            if constexpr (std::is_default_constructible_v<T>)
            {
                if (T converted{}; AssignTo({std::addressof(converted), &TypeOf<T>()}))
                    return converted;
            }
            return std::nullopt;
        }
    }

    /// Throws InvalidCastException where TryAs gives nothing.
    template <class T>
    T As() const
    {
        if constexpr (std::same_as<T, Value>)
            return *this;
        else
        {
            std::optional<T> result = TryAs<T>();
            if (!result)
                ThrowInvalidCast(TypeOf<T>());
            return std::move(*result);
        }
    }

    /// The cast of TryAs, into a place whose type is known only at run time.
    bool AssignTo(Instance target) const;
    [[noreturn]] void ThrowInvalidCast(const TypeInfo& wanted) const;

    /// A text as it is, "True" or "False", a number, an enumerator's name, the class's own ToString(), JSON, or else
    /// the type's full name. Empty for none.
    std::string ToString() const;
    Json ToJson() const;

    /// The same type with the same content; pointers must lead to the same object.
    bool Equals(const Value& other) const;

    template <std::same_as<Value> Other>
    bool operator==(const Other& other) const
    {
        return Equals(other);
    }

private:
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> large;
    alignas(8) std::byte small[16] = {};
};

/// On a method: the values of its last parameters when a caller leaves them out.
struct DefaultArguments
{
    std::vector<Value> Values;
};

/// The text of Value::ToString, for something in place.
std::string ToString(Instance instance);

} // namespace Vessa
