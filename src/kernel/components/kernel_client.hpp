// What plain services and scene components have in common: a log tag, the kernel's logger and the topic bus.
#pragma once

#include "foundation/text/core_configuration.hpp"
#include "kernel/injection/injectable.hpp"
#include "kernel/injection/injection_attributes.hpp"
#include "kernel/messaging/subscriber.hpp"

namespace Quor
{

class BaseEngine;
class CoreEngine;

class KernelClient : public IInjectable, public virtual ICoreConfigurable
{
public:
    CoreConfiguration Config() const override { return config; }

    /// The engine component of the running scene.
    static Ref<CoreEngine> Engine();

    /// Name the types of the arguments that the callback takes: `Subscribe<int>("score", callback)`. The subscription
    /// ends with this object. Main thread only, like all of the topic bus.
    template <class... Arguments, class Callback>
    SubscribeEventChain Subscribe(std::string_view topic, Callback callback)
    {
        return EnsureSubscriber().template Subscribe<Arguments...>(topic, std::move(callback));
    }

    void Unsubscribe();
    void Unsubscribe(std::string_view topic);

    /// Gives the number of subscriptions called, which is 0 without a bus.
    template <class... Arguments>
    int Publish(std::string_view topic, const Arguments&... arguments) const
    {
        const std::array<Value, sizeof...(Arguments)> packed{Value(arguments)...};
        return PublishPacked(topic, packed);
    }

    /// Null until the first subscription.
    Quor::Subscriber* Subscriber() const { return subscriber.get(); }

protected:
    KernelClient() = default;

    void SetConfig(CoreConfiguration value) { config = std::move(value); }

    /// The kernel that this object was set up with, or else the current one; never null.
    std::shared_ptr<Quor::BaseEngine> BaseEngine() const;

    /// The bus as it was when this object was set up; null if there was none.
    const std::shared_ptr<Quor::Publisher>& Publisher() const { return publisher; }

private:
    friend class CoreBase;
    friend class CoreBaseBehaviour;

    void TakeBusAndLogger(const Quor::BaseEngine& engine);
    void WriteLog(const Value& message, std::string_view tag) const;
    Quor::Subscriber& EnsureSubscriber();
    int PublishPacked(std::string_view topic, std::span<const Value> arguments) const;

    CoreConfiguration config;
    std::weak_ptr<Quor::BaseEngine> kernel;
    std::shared_ptr<Quor::Publisher> publisher;
    std::unique_ptr<Quor::Subscriber> subscriber;

    /// The logger itself is not kept, or the services that a rebuild makes first would keep the last kernel's alive.
    bool hasLogger = false;
};

} // namespace Quor
