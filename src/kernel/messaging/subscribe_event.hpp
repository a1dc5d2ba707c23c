// One subscription: a list of topics, and a callback that takes the first few arguments of a message.
#pragma once

#include "engine/core/exceptions.hpp"
#include "engine/types/type.hpp"
#include "foundation/quor.hpp"
#include "kernel/messaging/topic_key.hpp"

#include <span>

namespace Quor
{

/// One topic or several.
struct TopicList
{
    template <std::convertible_to<std::string_view> Text>
    TopicList(const Text& topic) : Names{std::string(topic)}
    {
    }
    TopicList(std::initializer_list<std::string> topics) : Names(topics) {}
    TopicList(std::vector<std::string> topics) : Names(std::move(topics)) {}

    std::vector<std::string> Names;
};

class ISubscribeEvent
{
public:
    virtual ~ISubscribeEvent() = default;
    ISubscribeEvent(const ISubscribeEvent&) = delete;
    ISubscribeEvent& operator=(const ISubscribeEvent&) = delete;

    /// A muted subscription keeps its place, and misses the messages published meanwhile.
    bool Muting = false;

    /// Runs after each call of the callback.
    std::function<void()> PostHook;

    const std::vector<std::string>& Topics() const { return topics; }
    void SetTopics(std::vector<std::string> value);

    bool Matches(const TopicKey& topic) const
    {
        for (const TopicKey& key : keys)
        {
            if (key == topic)
                return true;
        }
        return false;
    }

    /// Removes the first topic written exactly so, and tells whether that was the last one left.
    bool RemoveTopic(std::string_view topic);

    /// Throws, before the callback runs, for an argument that is not of the callback's type.
    virtual void Call(std::string_view topic, std::span<const Value> args) = 0;

    /// The same as Call. A subscription whose callback takes nothing, the usual kind, is called here directly, since
    /// a second indirect call would cost as much as the rest of its delivery.
    void Deliver(std::string_view topic, std::span<const Value> args)
    {
        if (!plainCallback)
            return Call(topic, args);
        if (*plainCallback)
            (*plainCallback)();
        RunPostHook();
    }

    virtual std::string ToString() const = 0;

protected:
    explicit ISubscribeEvent(TopicList topics) { SetTopics(std::move(topics.Names)); }

    std::string TextWith(std::initializer_list<TypeGetter> argumentTypes) const;
    void RunPostHook() const
    {
        if (PostHook)
            PostHook();
    }

    /// A missing argument is the type's default; an enumeration and its underlying integer stand in for each other.
    template <class T>
    static T Argument(std::span<const Value> args, std::size_t index)
    {
        if (index >= args.size())
            return T{};
        if constexpr (std::same_as<T, Value>)
            return args[index];
        else
        {
            if (const T* exact = args[index].GetIf<T>())
                return *exact;
            T converted{};
            Convert(args[index], {std::addressof(converted), &TypeOf<T>()});
            return converted;
        }
    }

    [[noreturn]] void ThrowMissingCallback() const;

    /// Set by a subscription whose callback takes neither topic nor arguments.
    const std::function<void()>* plainCallback = nullptr;

private:
    static void Convert(const Value& argument, Instance target);

    std::vector<TopicKey> keys;
    std::vector<std::string> topics;
};

/// The two families below differ only in whether the callback receives the published topic first.
template <bool PassesTopic, class... Args>
class BasicSubscribeEvent final : public ISubscribeEvent
{
public:
    using Callback =
        std::conditional_t<PassesTopic, std::function<void(std::string, Args...)>, std::function<void(Args...)>>;

    BasicSubscribeEvent(TopicList topics, Callback callback)
        : ISubscribeEvent(std::move(topics)), callback(std::move(callback))
    {
        if constexpr (!PassesTopic && sizeof...(Args) == 0)
            plainCallback = &this->callback;
    }

    static std::shared_ptr<BasicSubscribeEvent> Create(TopicList topics, Callback callback)
    {
        return std::make_shared<BasicSubscribeEvent>(std::move(topics), std::move(callback));
    }

    void Call(std::string_view topic, std::span<const Value> args) override
    {
        if (callback)
            Invoke(topic, args, std::index_sequence_for<Args...>());
        else if (PassesTopic || sizeof...(Args) > 0)
            ThrowMissingCallback();
        RunPostHook();
    }

    std::string ToString() const override { return TextWith({TypeOf<Args>...}); }

private:
    template <std::size_t... Indexes>
    void Invoke([[maybe_unused]] std::string_view topic, [[maybe_unused]] std::span<const Value> args,
                std::index_sequence<Indexes...>)
    {
        if constexpr (PassesTopic)
            callback(std::string(topic), Argument<Args>(args, Indexes)...);
        else
            callback(Argument<Args>(args, Indexes)...);
    }

    Callback callback;
};

template <class... Args>
using SubscribeEvent = BasicSubscribeEvent<false, Args...>;

template <class... Args>
using SubscribeEventWithTopic = BasicSubscribeEvent<true, Args...>;

} // namespace Quor
