// Reads how a promise stands, for tests.
#pragma once

#include "engine/types/serialization.hpp"
#include "foundation/promises/promise.hpp"

namespace Testing
{

/// "pending", "rejected: " and the message, or "resolved" and the JSON of the value if there is one.
template <class T>
std::string StateOf(const Quor::IPromise<T>& promise)
{
    const auto state = std::make_shared<std::string>("pending");
    promise.Done([state](const auto&... value) { *state = ("resolved" + ... + (" " + Vessa::Serialize(value))); },
                 [state](const std::exception_ptr& error) { *state = "rejected: " + Vessa::MessageOf(error); });
    return *state;
}

inline std::exception_ptr Failure(const std::string& message)
{
    return std::make_exception_ptr(Vessa::Exception(message));
}

} // namespace Testing
