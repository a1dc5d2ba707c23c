#include "kernel/startup/profile_utils.hpp"

#include "engine/core/console.hpp"
#include "kernel/reflection/reflection_utils.hpp"

#include <fmt/format.h>

#include <chrono>

namespace Quor::Utils::ProfileUtils
{

void Profile(const std::function<void()>& action, std::source_location caller)
{
    using namespace std::chrono;
    if (!action)
        return;

    const auto start = steady_clock::now();
    action();
    const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
    Log::Message(fmt::format("[profile] {}.{} took {}ms", ReflectionUtils::GetCallingClassName(caller),
                             ReflectionUtils::GetCallingMethodName(caller), elapsed.count()));
}

} // namespace Quor::Utils::ProfileUtils
