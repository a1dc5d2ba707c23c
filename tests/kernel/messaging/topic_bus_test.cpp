/*
 * Drives the topic bus: subscribers register handlers with a shared publisher, and Publish runs
 * the matching ones and returns how many completed. The handlers leave notes in one list, which
 * shows both who was called and in what order. Much of this concerns handlers that subscribe,
 * mute, throw or destroy subscribers while a message is under way. The rest covers the conversion
 * of arguments, the monitor behind the "pubsubs" value, and methods subscribed through an
 * attribute.
 */
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/messaging/pub_sub_monitor.hpp"
#include "kernel/messaging/publisher.hpp"
#include "kernel/messaging/subscribe_attribute.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

enum class Plastic
{
    Pet,
    // Leaves a gap at 1, so that a conversion by value can be told from one by position.
    Pvc = 2,
};

class TopicBus : public testing::Test
{
protected:
    auto Note(std::string what)
    {
        // The text is copied into the handler, but the list is reached through the fixture.
        return [this, what] { heard.push_back(what); };
    }

    /// What the handlers noted during this one publication.
    std::vector<std::string> Hear(std::string_view topic)
    {
        bus->Publish(topic);
        // Empties the list as it is returned, so notes from one publication do not show up in the
        // next.
        return std::exchange(heard, {});
    }

    int Send(std::string_view topic, const std::vector<Value>& arguments) { return bus->Publish(topic, arguments); }

    // Must stay the first member: the bus comes from its kernel and the subscribers are built on
    // the bus. Members are destroyed in reverse order, so the subscribers go before the kernel.
    Testing::KernelWorld world;
    std::shared_ptr<Publisher> bus = world.Kernel()->Publisher();
    Subscriber first{bus};
    Subscriber second{bus};
    Subscriber third{bus};
    std::vector<std::string> heard;
};

TEST_F(TopicBus, MatchesWholeTopicsIgnoringCase)
{
    // Long enough that a comparison of only the first characters would take the two topics ending
    // in "a" and "b" for the same.
    const std::string lengthy(40, 'x');
    // The last case holds a null character after the "a". It must count as part of the topic and
    // not end it.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"game-save", "GAME-SAVE", 1},     {"game-save", "game-sav", 0},      {"Été", "éTÉ", 1},
        {lengthy + "a", lengthy + "A", 1}, {lengthy + "a", lengthy + "b", 0}, {"a", std::string("a\0", 2), 0},
    };
    for (const auto& [subscribed, published, calls] : cases)
    {
        Subscriber subscriber(bus);
        // Names the topic twice, yet one message must call the handler only once.
        subscriber.Subscribe({subscribed, subscribed}, [] {});
        EXPECT_EQ(bus->Publish(published), calls) << subscribed << " and " << published;
    }
}

TEST_F(TopicBus, UnsubscribingComparesExactlyAndMutingDoesNot)
{
    const auto chain = first.Subscribe({"save", "load"}, Note("call"));
    chain.Event->PostHook = Note("hook");

    // Has no effect, because the subscription was made as "save".
    first.Unsubscribe("SAVE");
    EXPECT_THAT(Hear("save"), ElementsAre("call", "hook"));
    // Mutes the whole subscription that has this topic, so "load" falls silent as well.
    first.Mute("SAVE", true);
    EXPECT_THAT(Hear("load"), IsEmpty());
    first.Unmute(chain.Event);
    // Takes away one topic and leaves the other. The subscription itself goes when "load", its
    // last topic, is removed below.
    first.Unsubscribe("save");
    EXPECT_THAT(Hear("save"), IsEmpty());
    EXPECT_THAT(Hear("load"), ElementsAre("call", "hook"));
    first.Unsubscribe("load");
    EXPECT_THAT(first.GetSubscribeEvents(), IsEmpty());
}

TEST_F(TopicBus, ChangesMadeByHandlersHoldFromTheNextMessage)
{
    first.Subscribe("go",
                    [&]
                    {
                        first.Unsubscribe();
                        first.Subscribe("go", Note("first again"));
                        third.Subscribe("go", Note("third"));
                        third.Subscribe("inner", Note("third, inner"));
                        // The nested message goes out at once, but the subscriptions made just
                        // above are still waiting, so only the handler of second hears it.
                        bus->Publish("inner");
                    });
    first.Subscribe("go", Note("first"));
    second.Subscribe("go", Note("second"));
    second.Subscribe("inner", Note("inner"));

    // The old handlers of first still get this message, although it has unsubscribed them in the
    // meantime.
    EXPECT_THAT(Hear("go"), ElementsAre("inner", "first", "second"));
    // Now the changes hold. Having left and subscribed anew, first comes after third.
    EXPECT_THAT(Hear("go"), ElementsAre("second", "third", "first again"));
}

TEST_F(TopicBus, AFailingHandlerCostsOnlyTheRestOfItsOwnSubscriber)
{
    first.Subscribe("go", Note("first"));
    second.Subscribe("go",
                     [&]
                     {
                         second.Mute(true);
                         throw InvalidOperationException("broken");
                     });
    second.Subscribe("go", Note("second"));
    third.Subscribe("go", Note("third"));

    // The handlers of first and third. The one that threw is not counted, and the other handler of
    // second is passed over.
    EXPECT_EQ(bus->Publish("go"), 2);
    EXPECT_THAT(heard, ElementsAre("first", "third"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(AllOf(StartsWith("Publisher.Publish: "), HasSubstr("broken"))));
    EXPECT_EQ(world.Resolve<PubSubMonitor>()->GetTopicState("go"), TopicStateType::Ok);
    // Subscribers counts handlers: one each for first and third and two for second. TimesPublished
    // is 2 after a single publication, because it counts deliveries.
    EXPECT_EQ(ParseJson(world.Kernel()->Analyzer()->GetValue("pubsubs").ToString()), ParseJson(R"([
        {"Topic": "go", "LastTimePublished": 0, "Subscribers": 4, "HadCrash": true, "TimesPublished": 2}])"));

    EXPECT_EQ(bus->Publish("go"), 2) << "the booked muting was lost";
}

TEST_F(TopicBus, ArgumentsConvertStrictly)
{
    std::vector<int> numbers;
    first.Subscribe<int>("n", [&](int number) { numbers.push_back(number); });
    // A missing argument becomes the default of its type, here 0. One too many, as in the next
    // line, is ignored.
    Send("n", {});
    Send("n", {7, "spare"});
    Send("n", {Plastic::Pvc});
    // Text, a floating-point number and a null are all refused, even though 7.0 is a whole number.
    // Each logs an error and leaves the handler uncalled.
    EXPECT_EQ(Send("n", {"seven"}) + Send("n", {7.0}) + Send("n", {Value()}), 0);
    EXPECT_THAT(numbers, ElementsAre(0, 7, 2));
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr("InvalidCast"), HasSubstr("InvalidCast"), HasSubstr("NullReference")));

    std::tuple<std::string, Plastic, std::string> received;
    const auto chain =
        second.SubscribeWithTopic<Plastic, std::string>({"a", "b"},
                                                        [&](std::string topic, Plastic kind, std::string text) {
                                                            received = {topic, kind, text};
                                                        });
    // The handler is given the topic as it was sent, "B", not as it was subscribed, and the number
    // 2 becomes Pvc.
    EXPECT_EQ(second.Call("B", 2, "text"), 1);
    EXPECT_EQ(received, std::tuple("B", Plastic::Pvc, "text"));
    EXPECT_THAT(chain.Event->ToString(), testing::MatchesRegex("SubscribeEvent<.*Plastic,.+> Topic: a,b"));

    // Without a callback, a subscription that takes nothing is passed over and still runs its post-hook; any other
    // fails at each message.
    third.Subscribe("bare", std::function<void()>()).Event->PostHook = Note("hook");
    third.Subscribe<int>("bare", std::function<void(int)>());
    EXPECT_THAT(Hear("bare"), ElementsAre("hook"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("No callback in SubscribeEvent<")));
}

TEST_F(TopicBus, SubscribersMayBeDestroyedInTheMiddleOfAPublication)
{
    auto self = std::make_unique<Subscriber>(bus);
    auto later = std::make_unique<Subscriber>(bus);
    self->Subscribe("go", [&] { bus->Publish("nested"); });
    // The long string is owned by the handler and read after its subscriber has been destroyed, so
    // the handler must be kept alive until it returns.
    self->Subscribe("nested",
                    [&, farewell = std::string(100, '!')]
                    {
                        // This subscriber lives only until the end of the statement, so its
                        // handler is never called.
                        Subscriber(bus).Subscribe("go", Note("passer-by"));
                        // Destroys the subscriber whose "go" and "nested" handlers are both still
                        // running.
                        self.reset();
                        later.reset();
                        heard.push_back(farewell.substr(0, 1));
                    });
    self->Subscribe("go", Note("self"));
    later->Subscribe("go", Note("later"));
    first.Subscribe("go", Note("survivor"));

    // The remaining handlers of self and later are skipped, and the publication goes on to the
    // next living subscriber.
    EXPECT_THAT(Hear("go"), ElementsAre("!", "survivor"));
    EXPECT_THAT(bus->GetSubscribers(), ElementsAre(&first));
}

TEST_F(TopicBus, NothingReachesAComponentAfterItsHandlerHasDestroyedIt)
{
    const auto component = world.Spawn<CoreBaseBehaviour>();
    component->Subscribe("go", [&] { component->GetObject().DestroyImmediate(); });
    // Belongs to the same component and would be next in line, but the component is gone by then.
    component->Subscribe("go", Note("ghost"));
    EXPECT_THAT(Hear("go"), IsEmpty());
}

TEST_F(TopicBus, TheMonitorCountsDeliveriesAndBookedChanges)
{
    const auto monitor = world.Resolve<PubSubMonitor>();
    // A topic that nobody has subscribed to leaves no entry in the monitor.
    bus->Publish("unheard");
    EXPECT_THAT(monitor->TopicsState(), IsEmpty());

    first.Subscribe("go", [&] { third.Subscribe("quiet", [] {}); });
    second.Subscribe("quiet", [] {});
    world.RunFor(1);
    bus->Publish("GO");
    // Asking for the state of an unknown topic adds no entry either, as the list below shows.
    monitor->GetTopicState("only asked about");

    const Json shown = ParseJson(world.Kernel()->Analyzer()->GetValue("pubsubs").ToString());
    // The monitor keeps topics by exact spelling, so "GO" has an entry of its own beside "go",
    // although the bus delivers one to the other. The second subscriber of "quiet" is the one
    // added during the message. TimesPublished is not the number of publications: "GO" was sent
    // once and shows 3.
    EXPECT_EQ(shown, ParseJson(R"([
        {"Topic": "go", "LastTimePublished": -10, "Subscribers": 1, "HadCrash": false, "TimesPublished": 0},
        {"Topic": "quiet", "LastTimePublished": -10, "Subscribers": 2, "HadCrash": false, "TimesPublished": 0},
        {"Topic": "GO", "LastTimePublished": 1, "Subscribers": 0, "HadCrash": false, "TimesPublished": 3}])"));

    monitor->UpdateNotifications();
    EXPECT_EQ(monitor->GetTopicState("GO"), TopicStateType::Ok);
    // An update right after the message leaves the state at Ok, while one made 0.6 seconds later
    // has turned it Off.
    world.RunFor(0.6);
    monitor->UpdateNotifications();
    EXPECT_EQ(monitor->GetTopicState("GO"), TopicStateType::Off);
}

TEST(TopicMonitor, StaysSilentWhenSwitchedOff)
{
    Testing::KernelWorld world({.Configure = [](FrameworkConfiguration& c) { c.Analyzer.MonitorPubSubs = false; }});
    world.Engine().Subscribe("go", [] {});
    // Switching the monitor off affects only the record: the message is still delivered.
    EXPECT_EQ(world.Engine().Publish("go"), 1);
    EXPECT_TRUE(world.Kernel()->Analyzer()->GetValue("pubsubs").IsEmpty());
}

struct Listener : CoreBaseBehaviour
{
    std::vector<std::string> Heard;

    void OnPing() { Heard.emplace_back("ping"); }
    void OnSay(const std::string& text) { Heard.push_back("say " + text); }
    // Has one parameter more than a subscribed method may take, so it is refused.
    void OnPair(int /*left*/, int /*right*/) {}

    static void Describe(Type<Listener>& type)
    {
        type.Base<CoreBaseBehaviour>()
            .Method("OnPing", &Listener::OnPing, SubscribeAttribute{{"ping"}, BindStage::AtStart})
            .Method("OnSay", &Listener::OnSay, SubscribeAttribute{{"say", "shout"}})
            .Method("OnPair", &Listener::OnPair, SubscribeAttribute{{"a", "b"}});
    }
};

TEST_F(TopicBus, DeclaredMethodsAreSubscribedAtTheirStage)
{
    const auto listener = world.Spawn<Listener>("Ear");
    const std::string refusal =
        "Failed to subscribe [Ear.OnPair]: Can only Subscribe with methods that have 0-1 parameters";
    EXPECT_THAT(world.TakeErrors(), ElementsAre(refusal, refusal));

    // Comes before the first frame, so the component has not started and does not hear it. Only
    // the "ping" after RunFrames is noted.
    bus->Publish("ping");
    Send("say", {"hello"});
    // Without an argument the handler gets a text with nothing in it, which gives "say ".
    Send("shout", {});
    world.RunFrames();
    bus->Publish("ping");
    EXPECT_THAT(listener->Heard, ElementsAre("say hello", "say ", "ping"));

    // A number is not turned into text, so the handler is not called.
    EXPECT_EQ(Send("say", {3}), 0);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("InvalidCast")));
}

} // namespace
} // namespace Quor
