// A shared pointer that one thread replaces while others read it. A reader gets the old object or the new one, whole.
#pragma once

#include <memory>
#include <mutex>

namespace Quor
{

template <class T>
class SharedSlot
{
public:
    std::shared_ptr<T> Get() const
    {
        const std::lock_guard lock(mutex);
        return current;
    }

    void Set(std::shared_ptr<T> value)
    {
        const std::lock_guard lock(mutex);
        current.swap(value);
    }

    /// Empties the slot, unless something newer has taken the place of that object.
    void Withdraw(const std::shared_ptr<T>& value)
    {
        const std::lock_guard lock(mutex);
        if (current == value)
            current.reset();
    }

private:
    mutable std::mutex mutex;
    std::shared_ptr<T> current;
};

} // namespace Quor
