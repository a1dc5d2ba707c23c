/*
 * Holds the parts of a subscription that do not depend on its callback's types: the topic list,
 * the text form and the slow path of argument conversion. Topics are kept twice, as written for
 * exact removal and as keys for matching, and both lists must stay in step, index for index.
 */
#include "kernel/messaging/subscribe_event.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>

namespace Quor
{
namespace
{

bool IsWholeNumber(const TypeInfo& type)
{
    return type.Kind() == TypeKind::Integer || type.Kind() == TypeKind::Enum;
}

bool ShareUnderlyingType(const TypeInfo& left, const TypeInfo& right)
{
    // The kinds must differ, so an enumeration pairs with an integer of equal size and sign, but
    // never with another enumeration.
    return IsWholeNumber(left) && IsWholeNumber(right) && left.Kind() != right.Kind() &&
           left.Shape().Size == right.Shape().Size && left.Shape().IsSigned == right.Shape().IsSigned;
}

} // namespace

void ISubscribeEvent::SetTopics(std::vector<std::string> value)
{
    topics = std::move(value);
    keys = std::vector<TopicKey>(topics.begin(), topics.end());
}

bool ISubscribeEvent::RemoveTopic(std::string_view topic)
{
    const auto found = std::ranges::find(topics, topic);
    if (found == topics.end())
        return false;
    // The keys go first, because erasing from topics invalidates found, from which the index is
    // computed.
    keys.erase(keys.begin() + (found - topics.begin()));
    topics.erase(found);
    return topics.empty();
}

std::string ISubscribeEvent::TextWith(std::initializer_list<TypeGetter> argumentTypes) const
{
    std::vector<std::string> names;
    for (const TypeGetter type : argumentTypes)
        names.push_back(type().FullName());
    const std::string arguments = names.empty() ? "" : fmt::format("<{}>", fmt::join(names, ","));
    return fmt::format("SubscribeEvent{} Topic: {}", arguments, fmt::join(topics, ","));
}

void ISubscribeEvent::ThrowMissingCallback() const
{
    throw NullReferenceException("No callback in " + ToString());
}

void ISubscribeEvent::Convert(const Value& argument, Instance target)
{
    if (!argument.IsEmpty() && ShareUnderlyingType(*argument.Type(), *target.Type))
    {
        std::memcpy(target.Address, argument.Held().Address, target.Type->Shape().Size);
        return;
    }
    if (argument.AssignTo(target))
        return;
    if (!argument.IsNull())
        argument.ThrowInvalidCast(*target.Type);
    // A null for a text parameter is accepted and leaves the target as the caller made it, which
    // in Argument is an empty string.
    if (target.Type->Kind() != TypeKind::Text)
        throw NullReferenceException("A message carries nothing where a " + target.Type->Name() + " is needed");
}

} // namespace Quor
