// Keeps one record for each topic that the bus reports, and shows them as the analyzer's value "pubsubs". The reports
// come from the main thread; the text is made when it is read, on the reader's thread.
#pragma once

#include "foundation/quor.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quor
{

class AnalyzerService;

enum class TopicStateType
{
    Off = 0,
    Ok = 1,
    Error = 2,
};

class PubSubMonitor
{
public:
    struct TopicState
    {
        std::string Topic;
        TopicStateType State = TopicStateType::Off;
        float LastTimePublished = 0;
        int Subscribers = 0;
        bool HadCrash = false;
        /// Deliveries, not publications: one for each registered subscriber, whether or not it listens to the topic.
        std::int64_t TimesPublished = 0;

        static void Describe(Type<TopicState>& type);
    };

    PubSubMonitor();

    void NotifySubscribe(const std::vector<std::string>& topics);
    void NotifyPublish(std::string_view topic, int deliveries = 1);
    void NotifyException(std::string_view topic);
    void OnNotified();

    /// Returns the records that have been quiet for half a second to Off.
    void UpdateNotifications();
    TopicStateType GetTopicState(std::string_view topicName);

    /// In the order in which the topics were first reported. Topics that differ in case have records of their own.
    std::vector<TopicState> TopicsState() const;

private:
    struct Records;

    std::shared_ptr<Records> records;
    std::weak_ptr<AnalyzerService> shownIn;
};

} // namespace Quor
