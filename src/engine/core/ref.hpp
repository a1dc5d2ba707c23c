// The scene owns its objects; everyone else holds a Ref, a weak handle that reads as empty once its object is
// destroyed. A Ref may be copied and tested on any thread and may outlive the world; only the main thread follows it.
#pragma once

#include "engine/core/type_fwd.hpp"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Vessa
{

/// What a Ref can point at: a scene object or a component.
class Object
{
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;

    /// Unique in the process, and greater for what was made later.
    std::int64_t InstanceId() const { return instanceId; }

    /// False from its destruction on. The memory itself stays until the end of that frame.
    bool IsAlive() const { return *alive; }

    static void Describe(Type<Object>&) {}

protected:
    Object();
    void MarkDestroyed() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<std::atomic<bool>> alive;
    std::int64_t instanceId;
};

[[noreturn]] void ThrowEmptyRef();

template <class T>
class Ref
{
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U* object)
        : target(object), alive(object ? static_cast<const Object*>(object)->alive : nullptr)
    {
    }

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target(other.Get()),
    alive(other.alive)
    {
    }

    /// Null when there is no object, or no longer one.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Following an empty Ref throws NullReferenceException.
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* object = Get();
        if (!object)
            ThrowEmptyRef();
        return *object;
    }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const
    {
        Ref<U> other;
        other.target = dynamic_cast<U*>(Get());
        other.alive = other.target ? alive : nullptr;
        return other;
    }

    /// True when it once pointed at an object that has since been destroyed.
    bool IsDangling() const { return alive && !*alive; }

    /// Refs are equal when they were made of the same object, so a key stays the same key after its destruction.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return alive == other.alive;
    }
    bool operator==(const T* object) const { return Get() == object; }
    std::size_t Hash() const { return reinterpret_cast<std::uintptr_t>(alive.get()); }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const std::atomic<bool>> alive;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace Vessa

template <class T>
struct std::hash<Vessa::Ref<T>>
{
    std::size_t operator()(const Vessa::Ref<T>& ref) const noexcept { return ref.Hash(); }
};
