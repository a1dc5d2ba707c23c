/*
 * Walks the subscribers in order for each message and keeps the failure of one from stopping the
 * others. While isPublishing is set, the list must keep its length, because a walk, or several
 * nested ones, is under way: joins and leaves are booked, and a destroyed subscriber becomes null.
 * The outermost Publish then clears the flag, closes the gaps and applies the bookings in the
 * order they were made.
 */
#include "kernel/messaging/publisher.hpp"

#include "engine/core/console.hpp"
#include "kernel/injection/dependency_resolver.hpp"
#include "kernel/logging/logger.hpp"
#include "kernel/messaging/pub_sub_monitor.hpp"
#include "kernel/messaging/subscriber.hpp"
#include "kernel/startup/base_engine.hpp"

#include <algorithm>

namespace Quor
{

void Publisher::OnConstructed()
{
    // Read once here, so a later change of the setting does not reach this publisher.
    isMonitored = Quor::BaseEngine::Instance()->Configuration()->Analyzer.MonitorPubSubs;
}

int Publisher::Publish(std::string_view topic, std::span<const Value> args)
{
    const std::shared_ptr<PubSubMonitor> monitor = isMonitored ? Monitor() : nullptr;
    // The exchange gives the old value: false for the first Publish, true for one made from a
    // handler, which thus leaves the flag and the bookings to the outer call.
    const bool isOutermost = !std::exchange(isPublishing, true);
    int total = 0;
    try
    {
        total = Deliver(topic, args, monitor.get());
    }
    catch (...)
    {
        // Handlers' exceptions are caught inside Deliver. One that still gets here, for instance
        // from the monitor, leaves total at 0, and the flag below is cleared all the same.
        Log::Guard([&] { ReportFailure(topic, monitor.get()); });
    }

    if (isOutermost)
    {
        // Must precede ApplyBookings, whose calls to Subscribe and Unsubscribe would otherwise
        // book themselves again.
        isPublishing = false;
        if (hasGaps || !bookedEvents.empty())
            ApplyBookings(topic, monitor.get());
    }
    return total;
}

// Flattened, because a call for each subscriber would cost as much as all the rest of its delivery.
[[gnu::flatten]] int Publisher::Deliver(std::string_view topic, std::span<const Value> args, PubSubMonitor* monitor)
{
    // The monitor hears of the first delivery at once, which gives the topic its place among those of nested
    // publications, and of the others in one report.
    int unreported = 0;
    bool isReported = false;
    const auto report = [&]
    {
        // With three subscribers that all succeed, the monitor is told of 1 delivery after the
        // first and of 2 after the walk. The exchange resets the count, so none is reported twice.
        if (monitor && unreported > 0)
            monitor->NotifyPublish(topic, std::exchange(unreported, 0));
        isReported = true;
    };

    const TopicKey key(topic);
    int total = 0;
    if (!monitor) // Nothing to report, so the walk is kept bare.
    {
        for (Quor::Subscriber* subscriber : subscribers)
        {
            try
            {
                // An entry may turn null during the walk, when a handler destroys a subscriber
                // further down the list.
                if (subscriber)
                    total += subscriber->Deliver(key, topic, args);
            }
            catch (...)
            {
                ReportFailure(topic, nullptr);
            }
        }
        return total;
    }

    for (Quor::Subscriber* subscriber : subscribers)
    {
        if (!subscriber)
            continue;
        try
        {
            total += subscriber->Deliver(key, topic, args);
            ++unreported;
            if (!isReported)
                report();
        }
        catch (...)
        {
            // Sends the pending successes first, since NotifyPublish sets the topic to Ok and
            // would cover the Error that follows. The failed delivery itself is not counted.
            report();
            ReportFailure(topic, monitor);
        }
    }
    report();
    return total;
}

void Publisher::ApplyBookings(std::string_view topic, PubSubMonitor* monitor)
{
    if (std::exchange(hasGaps, false))
        std::erase(subscribers, nullptr);

    // The list is moved out before the loop, so the member is already empty while the bookings are
    // carried out.
    for (const Booking& booking : std::exchange(bookedEvents, {}))
    {
        if (booking.Joins)
            Subscribe(*booking.Target);
        else
            Unsubscribe(*booking.Target);
        if (monitor)
            monitor->NotifyPublish(topic);
    }
}

void Publisher::Subscribe(Quor::Subscriber& subscriber)
{
    if (isPublishing)
        bookedEvents.push_back({&subscriber, true});
    else
        subscribers.push_back(&subscriber);
}

void Publisher::Unsubscribe(Quor::Subscriber& subscriber)
{
    if (isPublishing)
        bookedEvents.push_back({&subscriber, false});
    else if (const auto found = std::ranges::find(subscribers, &subscriber); found != subscribers.end())
        subscribers.erase(found);
}

void Publisher::Forget(const Quor::Subscriber& destroyed)
{
    if (!isPublishing)
    {
        std::erase(subscribers, &destroyed);
        return;
    }
    // Overwriting keeps the iterators of running walks valid, which erasing would not. Bookings
    // for the same subscriber go too, as their pointer would dangle by the time they are applied.
    std::ranges::replace(subscribers, &destroyed, nullptr);
    std::erase_if(bookedEvents, [&](const Booking& booking) { return booking.Target == &destroyed; });
    hasGaps = true;
}

void Publisher::ReportFailure(std::string_view topic, PubSubMonitor* monitor) const
{
    // Works only when called from within a catch block, since current_exception is null elsewhere.
    if (logger)
        logger->LogException(std::current_exception(), "Publisher.Publish");
    if (monitor)
        monitor->NotifyException(topic);
}

void Publisher::ReportSubscription(const std::vector<std::string>& topics)
{
    if (const auto monitor = isMonitored ? Monitor() : nullptr)
        monitor->NotifySubscribe(topics);
}

std::shared_ptr<PubSubMonitor> Publisher::Monitor()
{
    // Held weakly, so the publisher does not keep the monitor alive. Once it has expired, or was
    // never found, each call asks the resolver again.
    std::shared_ptr<PubSubMonitor> monitor = knownMonitor.lock();
    if (monitor)
        return monitor;
    if (const auto resolver = Quor::BaseEngine::Instance()->Resolver())
        knownMonitor = monitor = resolver->GetResolved<PubSubMonitor>();
    return monitor;
}

void Publisher::Describe(Type<Publisher>& type)
{
    type.Base<CoreBase>().Field("logger", &Publisher::logger, InjectAttribute{}, NonPublic{});
}

} // namespace Quor
