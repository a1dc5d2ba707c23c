// One owner's subscriptions on the topic bus. Main thread only. Changes asked for while a message is being delivered
// to it are booked and made when that delivery ends. Destroying it ends its subscriptions at once, even from a handler.
#pragma once

#include "kernel/messaging/subscribe_event.hpp"

namespace Quor
{

class Publisher;
class Subscriber;

/// The handle of one subscription.
struct SubscribeEventChain
{
    Quor::Subscriber* Subscriber = nullptr;
    std::shared_ptr<ISubscribeEvent> Event;
};

class Subscriber
{
public:
    using Subscriptions = std::vector<std::shared_ptr<ISubscribeEvent>>;

    /// With an owner, no callback runs once that owner has been destroyed.
    explicit Subscriber(std::weak_ptr<Publisher> globalPublisher, const Object* owner = nullptr);
    ~Subscriber();
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;

    /// Name the types of the arguments that the callback takes: `Subscribe<int>("score", callback)`.
    template <class... Args, class Callback>
    SubscribeEventChain Subscribe(TopicList topics, Callback callback)
    {
        return Add(SubscribeEvent<Args...>::Create(std::move(topics), std::move(callback)));
    }

    /// The callback receives the topic, as it was published, before the arguments.
    template <class... Args, class Callback>
    SubscribeEventChain SubscribeWithTopic(TopicList topics, Callback callback)
    {
        return Add(SubscribeEventWithTopic<Args...>::Create(std::move(topics), std::move(callback)));
    }

    /// Ends every subscription and leaves the bus.
    void Unsubscribe();
    void Dispose() { Unsubscribe(); }

    /// Unlike delivery and muting, this compares the topic exactly.
    void Unsubscribe(std::string_view topic);
    void Unsubscribe(const SubscribeEventChain& chain) { Unsubscribe(chain.Event); }
    void Unsubscribe(const std::shared_ptr<ISubscribeEvent>& subscription);

    void Mute(bool mute);
    void Mute(std::string_view topic, bool mute);
    void Mute(const std::shared_ptr<ISubscribeEvent>& subscription, bool mute);
    void Unmute() { Mute(false); }
    void Unmute(std::string_view topic) { Mute(topic, false); }
    void Unmute(const std::shared_ptr<ISubscribeEvent>& subscription) { Mute(subscription, false); }

    /// Delivers a message to this subscriber alone, and gives the number of subscriptions called. An exception from
    /// one of them ends the delivery and reaches the caller.
    int Call(std::string_view topic, std::span<const Value> args);

    template <class... Args>
    requires(std::constructible_from<Value, const Args&>&&... &&
             !(std::convertible_to<const Args&, std::span<const Value>> || ...)) int Call(std::string_view topic,
                                                                                          const Args&... args)
    {
        const std::array<Value, sizeof...(Args)> packed{Value(args)...};
        return Call(topic, std::span<const Value>(packed));
    }

    const Subscriptions& GetSubscribeEvents() const { return state->SubscribeEvents; }

private:
    friend class Publisher;

    /// Apart from the subscriber itself, so that a delivery can finish after its handler has destroyed that.
    struct State
    {
        Subscriptions SubscribeEvents;
        std::vector<std::function<void(Subscriber&)>> BookedEvents;
        Ref<const Object> Owner;
        int RunningDeliveries = 0;
        /// From the subscriber's destruction until its outermost delivery ends, the state owns itself.
        std::unique_ptr<State> Orphan;
    };

    /// In the header, so that the publisher passes a subscriber without a match at the cost of a comparison.
    int Deliver(const TopicKey& key, std::string_view topic, std::span<const Value> args)
    {
        State& current = *state;
        ++current.RunningDeliveries;
        int count = 0;
        try
        {
            for (const auto& subscription : current.SubscribeEvents)
            {
                if (subscription->Muting || !subscription->Matches(key))
                    continue;
                if (current.Orphan || current.Owner.IsDangling())
                    break;
                ++count;
                subscription->Deliver(topic, args);
            }
        }
        catch (...)
        {
            EndDelivery(current, this);
            throw;
        }
        EndDelivery(current, this);
        return count;
    }

    static void EndDelivery(State& current, Subscriber* unlessOrphaned)
    {
        if (--current.RunningDeliveries > 0)
            return;
        if (current.Orphan)
            current.Orphan.reset();
        else if (!current.BookedEvents.empty())
            unlessOrphaned->RunBookings();
    }

    SubscribeEventChain Add(std::shared_ptr<ISubscribeEvent> subscription);
    bool IsDelivering() const { return state->RunningDeliveries > 0; }
    void Book(std::function<void(Subscriber&)> change) { state->BookedEvents.push_back(std::move(change)); }
    void RunBookings();

    std::unique_ptr<State> state = std::make_unique<State>();
    bool registered = false;
    std::weak_ptr<Publisher> publisher;
};

} // namespace Quor
