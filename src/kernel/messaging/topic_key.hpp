// A topic with its case folded away. It is made once per subscription and once per publication, so that the many
// comparisons of a delivery cost a few machine words each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quor
{

class TopicKey
{
public:
    explicit TopicKey(std::string_view topic);

    /// True exactly when the two topics are equal ignoring case.
    bool operator==(const TopicKey& other) const
    {
        return head[0] == other.head[0] && head[1] == other.head[1] && head[2] == other.head[2] &&
               length == other.length && (length <= sizeof(head) || tail == other.tail);
    }

private:
    std::array<std::uint64_t, 3> head{};
    std::size_t length = 0;
    std::string tail;
};

} // namespace Quor
