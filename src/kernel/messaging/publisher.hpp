// The topic bus: hands a message to every subscription of its topic, ignoring case, before Publish returns. Main
// thread only. Subscribers that come or go during a publication do so when the outermost publication ends.
#pragma once

#include "kernel/components/core_base.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace Quor
{

class Logger;
class PubSubMonitor;

class Publisher : public CoreBase
{
public:
    /// Gives the number of subscriptions called. A handler's exception is logged, and costs only the rest of its own
    /// subscriber's share of this message.
    int Publish(std::string_view topic, std::span<const Value> args = {});

    /// A subscriber calls these itself, on the publisher that it was made for.
    void Subscribe(Quor::Subscriber& subscriber);
    void Unsubscribe(Quor::Subscriber& subscriber);

    /// In the order of delivery. During a publication, a subscriber that has been destroyed shows as null.
    const std::vector<Quor::Subscriber*>& GetSubscribers() const { return subscribers; }

    static void Describe(Type<Publisher>& type);

protected:
    void OnConstructed() override;

private:
    friend class Quor::Subscriber;

    struct Booking
    {
        Quor::Subscriber* Target;
        bool Joins;
    };

    int Deliver(std::string_view topic, std::span<const Value> args, PubSubMonitor* monitor);
    void ApplyBookings(std::string_view topic, PubSubMonitor* monitor);
    void ReportFailure(std::string_view topic, PubSubMonitor* monitor) const;
    void ReportSubscription(const std::vector<std::string>& topics);
    void Forget(const Quor::Subscriber& destroyed);

    /// Null while the kernel has no injector to supply one.
    std::shared_ptr<PubSubMonitor> Monitor();

    std::vector<Quor::Subscriber*> subscribers;
    std::vector<Booking> bookedEvents;
    bool isPublishing = false;
    bool hasGaps = false;
    bool isMonitored = false;
    std::weak_ptr<PubSubMonitor> knownMonitor;
    std::shared_ptr<Logger> logger;
};

} // namespace Quor
