// Calls to callbacks that may be empty, and short texts for large numbers.
#pragma once

#include "engine/core/event.hpp"
#include "foundation/quor.hpp"

namespace Quor::MiscExtensions
{

/// An empty action does nothing, and an exception from an action is logged. An empty function gives the default result,
/// and an exception from a function reaches the caller.
template <class Result, class... Parameters, class... Arguments>
Result InvokeSafely(const std::function<Result(Parameters...)>& callback, Arguments&&... arguments)
{
    if (!callback)
        return Result();
    if constexpr (std::is_void_v<Result>)
        Log::Guard([&] { callback(std::forward<Arguments>(arguments)...); });
    else
        return callback(std::forward<Arguments>(arguments)...);
}

/// Several actions, in order: one that throws is logged, and the others still run.
template <class... Parameters, class... Arguments>
void InvokeSafely(const Event<Parameters...>& actions, Arguments&&... arguments)
{
    actions.Raise(std::forward<Arguments>(arguments)...);
}

/// "1.5K", "1,235K", "12.3M". Numbers below 1,000 are written in `defaultFormat`, a pattern of TextFormat::Number.
std::string KiloFormat(int num, std::string_view defaultFormat = {});

} // namespace Quor::MiscExtensions
