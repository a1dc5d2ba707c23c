#include "kernel/messaging/topic_key.hpp"

#include "engine/core/text.hpp"

#include <algorithm>

namespace Quor
{

TopicKey::TopicKey(std::string_view topic)
{
    // Topics are nearly always written in lower-case ASCII, which needs no folding.
    const auto needsFolding = [](unsigned char byte) { return byte >= 0x80 || (byte >= 'A' && byte <= 'Z'); };
    std::string folded;
    if (std::ranges::any_of(topic, needsFolding))
        topic = folded = Vessa::ToLower(topic);

    length = topic.size();
    topic.copy(reinterpret_cast<char*>(head.data()), sizeof(head));
    if (length > sizeof(head))
        tail = topic.substr(sizeof(head));
}

} // namespace Quor
