/*
 * Keeps topic records in a block that the monitor shares with the analyzer's text callback, so the
 * text can still be made after the monitor is gone. Each Notify method changes a record under the
 * lock, releases it, then calls OnNotified, which admits new records to the text and offers the
 * callback to an analyzer that does not have it yet. UpdateNotifications is what turns quiet
 * topics Off, so it has to be called regularly for states to age.
 */
#include "kernel/messaging/pub_sub_monitor.hpp"

#include "engine/scene/world.hpp"
#include "engine/types/serialization.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/startup/base_engine.hpp"

#include <map>
#include <mutex>

namespace Quor
{
namespace
{

// Lies further back than StaleAfterSeconds even when the clock stands at 0, so a topic with
// subscribers but no message is not taken for a fresh one.
constexpr float NeverPublishedSeconds = -10;
constexpr float StaleAfterSeconds = 0.5f;

float Now()
{
    return static_cast<float>(World::Current().GetClock().Time());
}

} // namespace

// The caller of Of must hold Mutex and drop the reference before another topic is added, since
// growing States may move the records.
struct PubSubMonitor::Records
{
    /// Makes the topic's record, with that time, when it has none.
    TopicState& Of(std::string_view topic, float timeIfNew)
    {
        auto place = Places.find(topic);
        if (place == Places.end())
        {
            // The size before the push is the index of the new record. Places stores indexes
            // because they survive the vector's growth, which pointers would not.
            place = Places.emplace(topic, States.size()).first;
            States.push_back({.Topic = std::string(topic), .LastTimePublished = timeIfNew});
        }
        return States[place->second];
    }

    std::string Text()
    {
        // Only the copying happens under the lock, so a slow serialization does not hold up the
        // thread that reports.
        std::unique_lock lock(Mutex);
        const std::vector<TopicState> shown(States.begin(), States.begin() + static_cast<std::ptrdiff_t>(ShownCount));
        lock.unlock();
        return Serialize(shown, {.Indented = true});
    }

    std::mutex Mutex;
    std::vector<TopicState> States;
    std::map<std::string, std::size_t, std::less<>> Places;
    /// A record that a mere question has made stays out of the text until the next report.
    std::size_t ShownCount = 0;
};

void PubSubMonitor::TopicState::Describe(Type<TopicState>& type)
{
    type.Field("Topic", &TopicState::Topic)
        .Field("LastTimePublished", &TopicState::LastTimePublished)
        .Field("Subscribers", &TopicState::Subscribers)
        .Field("HadCrash", &TopicState::HadCrash)
        .Field("TimesPublished", &TopicState::TimesPublished);
}

PubSubMonitor::PubSubMonitor() : records(std::make_shared<Records>()) {}

void PubSubMonitor::NotifySubscribe(const std::vector<std::string>& topics)
{
    for (const std::string& topic : topics)
    {
        const std::lock_guard lock(records->Mutex);
        ++records->Of(topic, NeverPublishedSeconds).Subscribers;
    }
    OnNotified();
}

void PubSubMonitor::NotifyPublish(std::string_view topic, int deliveries)
{
    {
        // The inner scope releases the lock before OnNotified, which may take the same mutex; a
        // std::mutex must not be locked twice by one thread.
        const std::lock_guard lock(records->Mutex);
        TopicState& record = records->Of(topic, 0);
        record.State = TopicStateType::Ok;
        record.LastTimePublished = Now();
        record.TimesPublished += deliveries;
    }
    OnNotified();
}

void PubSubMonitor::NotifyException(std::string_view topic)
{
    {
        const std::lock_guard lock(records->Mutex);
        TopicState& record = records->Of(topic, 0);
        record.State = TopicStateType::Error;
        record.LastTimePublished = Now();
        record.HadCrash = true;
    }
    OnNotified();
}

void PubSubMonitor::OnNotified()
{
    // Only this thread writes, so it may look without the lock.
    if (records->ShownCount != records->States.size())
    {
        const std::lock_guard lock(records->Mutex);
        records->ShownCount = records->States.size();
    }
    if (!shownIn.expired())
        return;

    const auto kernel = BaseEngine::Instance();
    const auto analyzer = kernel->Analyzer();
    // Remembered even when monitoring is switched off, so the setting is looked up once for each
    // analyzer. A null analyzer leaves this expired, and the next report tries again.
    shownIn = analyzer;
    if (analyzer && kernel->Configuration()->Analyzer.MonitorPubSubs)
        analyzer->SetLazyValue("pubsubs", [records = records] { return Value(records->Text()); });
}

void PubSubMonitor::UpdateNotifications()
{
    const float now = Now();
    const std::lock_guard lock(records->Mutex);
    for (TopicState& record : records->States)
    {
        // A topic published at 12.0 is still Ok at 12.5, since the difference must exceed 0.5, and
        // is Off at 12.75. Error ages in the same way, while HadCrash stays set.
        if (now - record.LastTimePublished > StaleAfterSeconds)
            record.State = TopicStateType::Off;
    }
}

TopicStateType PubSubMonitor::GetTopicState(std::string_view topicName)
{
    const std::lock_guard lock(records->Mutex);
    // Asking about an unknown topic adds a record in state Off, so this needs the lock as a writer
    // does.
    return records->Of(topicName, 0).State;
}

std::vector<PubSubMonitor::TopicState> PubSubMonitor::TopicsState() const
{
    const std::lock_guard lock(records->Mutex);
    return records->States;
}

} // namespace Quor
