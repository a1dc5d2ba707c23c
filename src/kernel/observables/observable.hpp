// A value that tells its listeners when it changes; view models show their state in members of this kind. Main thread
// only. An observable stays where it was made, so that the monitor can find it.
#pragma once

#include "engine/core/event.hpp"
#include "engine/types/type.hpp"
#include "foundation/quor.hpp"

#include <source_location>

namespace Quor
{

/// What can be done with an observable whatever its value's type.
class ObservableBase
{
public:
    virtual ~ObservableBase() = default;
    ObservableBase(const ObservableBase&) = delete;
    ObservableBase& operator=(const ObservableBase&) = delete;

    /// When it is destroyed, its listeners run once more, with null for the observable.
    bool NotifyOnDestroyed = false;

    bool IsSet() const { return isSet; }

    /// Marks it as set, and calls no listener.
    void NotifyDirty() { isSet = true; }

    virtual void AddEmptyListener(std::function<void()> listener) = 0;
    virtual void RemoveListeners() = 0;

    /// True for an observable of the same type with an equal value.
    virtual bool Equals(const ObservableBase& other) const = 0;

    /// The value in place, for reading; nothing when it is null.
    virtual Instance Held() const = 0;

    /// Empty for a null value.
    std::string ToString() const;

    /// Expires when the observable is destroyed.
    std::weak_ptr<const ObservableBase> Watch() const { return self; }

    static void Describe(Type<ObservableBase>& type);

protected:
    ObservableBase() = default;

    /// The last step of construction, and the first of destruction.
    void EnterMonitor(const std::source_location& creator);
    void LeaveMonitor() { self.reset(); }

private:
    std::shared_ptr<const ObservableBase> self{this, [](const ObservableBase*) {}};
    bool isSet = false;
};

/// A null value is an empty optional, pointer or Ref.
template <class T>
class Observable final : public ObservableBase
{
public:
    /// Raised with the observable, or with null as the notice of its destruction.
    Event<const Observable*> OnChanged;

    /// The monitor lists it under the class whose code constructs it.
    Observable(std::source_location creator = std::source_location::current()) { EnterMonitor(creator); }

    explicit Observable(T initialValue, bool notifyOnDestroyed = false,
                        std::source_location creator = std::source_location::current())
        : internalValue(std::move(initialValue))
    {
        NotifyOnDestroyed = notifyOnDestroyed;
        EnterMonitor(creator);
    }

    ~Observable() override
    {
        LeaveMonitor();
        if (NotifyOnDestroyed)
            OnChanged.Raise(nullptr);
    }

    const T& Value() const { return internalValue; }
    const T& Get() const { return internalValue; }
    operator const T&() const { return internalValue; }
    const T& PreviousValue() const { return previousValue; }

    /// An equal value changes nothing, except that null is always a change.
    void SetValue(T value)
    {
        if (Instance::Of(value).Target() && value == internalValue)
            return;
        previousValue = std::exchange(internalValue, std::move(value));
        OnChanged.Raise(this);
    }

    /// Marks it as set once the listeners have run.
    void Set(T value)
    {
        const auto survivor = Watch();
        SetValue(std::move(value));
        if (!survivor.expired())
            NotifyDirty();
    }

    /// A listener that may outlive what it uses goes to `OnChanged.Add(owner, listener)` instead.
    void AddListener(std::function<void(const Observable*)> listener) { OnChanged.Add(std::move(listener)); }
    void AddEmptyListener(std::function<void()> listener) override
    {
        OnChanged.Add([listener = std::move(listener)](const Observable*) { listener(); });
    }
    void RemoveListeners() override { OnChanged.Clear(); }

    bool operator==(const Observable& other) const { return internalValue == other.internalValue; }
    bool Equals(const ObservableBase& other) const override
    {
        const auto* same = dynamic_cast<const Observable*>(&other);
        return same && *this == *same;
    }

    Instance Held() const override { return Instance::Of(internalValue).Target(); }

    static void Describe(Type<Observable>& type)
    {
        type.template Base<ObservableBase>()
            .Property("Value", &Observable::Value, &Observable::SetValue)
            .Property("PreviousValue", &Observable::PreviousValue, nullptr);
    }

private:
    T internalValue{};
    T previousValue{};
};

} // namespace Quor

template <class T>
struct std::hash<Quor::Observable<T>>
{
    std::size_t operator()(const Quor::Observable<T>& observable) const
    {
        return observable.Held() ? std::hash<T>()(observable.Get()) : 0;
    }
};
