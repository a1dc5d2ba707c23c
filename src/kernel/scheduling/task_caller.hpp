// The owner of a scheduled task: an object of the scene, or a shared service. It does not keep its owner alive.
#pragma once

#include "engine/core/ref.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class TaskCaller
{
public:
    TaskCaller() = default;
    TaskCaller(std::nullptr_t) {}

    template <std::derived_from<Object> T>
    TaskCaller(const T* caller) : object(caller)
    {
    }

    template <class T>
    requires(!std::derived_from<T, Object>) && requires(const T* caller) { caller->weak_from_this(); }
    TaskCaller(const T* caller)
    {
        if (caller)
            service = caller->weak_from_this();
    }

    template <class T>
    TaskCaller(const Ref<T>& caller) : object(caller)
    {
    }

    template <class T>
    TaskCaller(const std::shared_ptr<T>& caller) : service(caller)
    {
    }

    /// False when there is no owner, or no longer one.
    explicit operator bool() const { return object || !service.expired(); }

    /// Keeps a service alive while its task runs. An object of the scene lasts until the end of the frame anyway.
    std::shared_ptr<const void> Hold() const { return service.lock(); }

    bool operator==(const TaskCaller& other) const
    {
        return object == other.object && !service.owner_before(other.service) && !other.service.owner_before(service);
    }

private:
    Ref<const Object> object;
    std::weak_ptr<const void> service;
};

} // namespace Quor
