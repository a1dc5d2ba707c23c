/*
 * Changes one owner's list of subscriptions without disturbing a delivery that is walking it. Each
 * changing method first asks IsDelivering and, if so, books a call to itself with copies of its
 * arguments; EndDelivery runs those bookings once the outermost delivery is over. The subscriber
 * joins the publisher with its first subscription, and leaves it on a full Unsubscribe or on
 * destruction.
 */
#include "kernel/messaging/subscriber.hpp"

#include "kernel/messaging/publisher.hpp"

#include <algorithm>

namespace Quor
{

Subscriber::Subscriber(std::weak_ptr<Publisher> globalPublisher, const Object* owner)
    : publisher(std::move(globalPublisher))
{
    state->Owner = owner;
}

Subscriber::~Subscriber()
{
    // The reference is taken first because the move empties state. Setting Orphan also tells the
    // running delivery to stop calling subscriptions, and EndDelivery frees the state.
    if (State& current = *state; IsDelivering())
        current.Orphan = std::move(state);
    if (const auto bus = publisher.lock())
        bus->Forget(*this);
}

SubscribeEventChain Subscriber::Add(std::shared_ptr<ISubscribeEvent> subscription)
{
    if (IsDelivering())
    {
        Book([subscription](Subscriber& self) { self.Add(subscription); });
        return {this, subscription};
    }

    state->SubscribeEvents.push_back(subscription);
    if (const auto bus = publisher.lock())
    {
        // Only the first subscription registers, so the bus holds this subscriber once and does
        // not deliver twice. With the publisher gone, the flag stays false and the subscription is
        // reached only through Call.
        if (!std::exchange(registered, true))
            bus->Subscribe(*this);
        bus->ReportSubscription(subscription->Topics());
    }
    return {this, std::move(subscription)};
}

void Subscriber::Unsubscribe()
{
    if (IsDelivering())
        return Book([](Subscriber& self) { self.Unsubscribe(); });

    const auto bus = publisher.lock();
    if (std::exchange(registered, false) && bus)
        bus->Unsubscribe(*this);
    // The list is already empty when the callbacks are destroyed at the end of the scope, so
    // whatever their destruction triggers finds nothing half removed.
    const Subscriptions ended = std::exchange(state->SubscribeEvents, {});
}

void Subscriber::Unsubscribe(std::string_view topic)
{
    if (IsDelivering())
        return Book([topic = std::string(topic)](Subscriber& self) { self.Unsubscribe(topic); });

    // The caller's text may be one of the very topics that are being removed.
    std::erase_if(state->SubscribeEvents,
                  [topic = std::string(topic)](const auto& each) { return each->RemoveTopic(topic); });
}

void Subscriber::Unsubscribe(const std::shared_ptr<ISubscribeEvent>& subscription)
{
    if (IsDelivering())
        return Book([subscription](Subscriber& self) { self.Unsubscribe(subscription); });

    // The copy matters when the caller passes a reference to an element of this very list, which
    // the erasure would overwrite.
    std::erase_if(state->SubscribeEvents, [target = subscription](const auto& each) { return each == target; });
}

void Subscriber::Mute(bool mute)
{
    if (IsDelivering())
        return Book([mute](Subscriber& self) { self.Mute(mute); });

    for (const auto& subscription : state->SubscribeEvents)
        subscription->Muting = mute;
}

void Subscriber::Mute(std::string_view topic, bool mute)
{
    if (IsDelivering())
        return Book([topic = std::string(topic), mute](Subscriber& self) { self.Mute(topic, mute); });

    const TopicKey key(topic);
    for (const auto& subscription : state->SubscribeEvents)
    {
        if (subscription->Matches(key))
            subscription->Muting = mute;
    }
}

void Subscriber::Mute(const std::shared_ptr<ISubscribeEvent>& subscription, bool mute)
{
    if (IsDelivering())
        return Book([subscription, mute](Subscriber& self) { self.Mute(subscription, mute); });

    // A subscription that is not in this list, or a null one, is ignored and not dereferenced.
    if (std::ranges::find(state->SubscribeEvents, subscription) != state->SubscribeEvents.end())
        subscription->Muting = mute;
}

int Subscriber::Call(std::string_view topic, std::span<const Value> args)
{
    return Deliver(TopicKey(topic), topic, args);
}

void Subscriber::RunBookings()
{
    // A callback may hold the last share of this subscriber's owner, so none is let go while bookings remain.
    const Subscriptions held = state->SubscribeEvents;
    // No delivery is running by now, so each change acts at once. Order counts: a booked Add
    // followed by a booked full Unsubscribe leaves nothing.
    for (const auto& change : std::exchange(state->BookedEvents, {}))
        change(*this);
}

} // namespace Quor
