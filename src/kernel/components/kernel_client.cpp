/*
 * Connects an object to its kernel's bus and logger. TakeBusAndLogger keeps the bus but only notes
 * whether there was a logger, which WriteLog then fetches from the kernel at each call. The
 * subscriber is made at the first subscription, so Unsubscribe does nothing before that.
 */
#include "kernel/components/kernel_client.hpp"

#include "kernel/logging/logger.hpp"
#include "kernel/messaging/publisher.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"

namespace Quor
{

Ref<CoreEngine> KernelClient::Engine()
{
    return CoreEngine::Instance();
}

void KernelClient::Unsubscribe()
{
    if (subscriber)
        subscriber->Unsubscribe();
}

void KernelClient::Unsubscribe(std::string_view topic)
{
    if (subscriber)
        subscriber->Unsubscribe(topic);
}

std::shared_ptr<BaseEngine> KernelClient::BaseEngine() const
{
    auto own = kernel.lock();
    // The own kernel is held weakly, so once it is gone the current one takes over.
    return own ? own : Quor::BaseEngine::Instance();
}

void KernelClient::TakeBusAndLogger(const Quor::BaseEngine& engine)
{
    publisher = engine.Publisher();
    hasLogger = engine.Logger() != nullptr;
}

void KernelClient::WriteLog(const Value& message, std::string_view tag) const
{
    if (const auto logger = hasLogger ? BaseEngine()->Logger() : nullptr)
        logger->Log(message, tag);
}

Subscriber& KernelClient::EnsureSubscriber()
{
    // The cast gives null for a plain service that is not an Object.
    if (!subscriber)
        subscriber = std::make_unique<Quor::Subscriber>(publisher, dynamic_cast<const Object*>(this));
    return *subscriber;
}

int KernelClient::PublishPacked(std::string_view topic, std::span<const Value> arguments) const
{
    // A handler may end this object, and with it the last hold on an earlier kernel's bus.
    const auto bus = publisher;
    return bus ? bus->Publish(topic, arguments) : 0;
}

} // namespace Quor
