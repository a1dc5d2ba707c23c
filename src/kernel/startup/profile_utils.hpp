// Times a piece of work by hand.
#pragma once

#include <functional>
#include <source_location>

namespace Quor::Utils::ProfileUtils
{

/// Runs the action and logs how long it took, under the name of the calling method.
void Profile(const std::function<void()>& action, std::source_location caller = std::source_location::current());

} // namespace Quor::Utils::ProfileUtils
