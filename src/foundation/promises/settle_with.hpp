// Turns work that returns or throws into the outcome of a promise.
#pragma once

#include "foundation/promises/promise.hpp"

#include <exception>
#include <optional>
#include <utility>

namespace Quor::PromiseHelpers
{

/// Runs the work, and resolves the promise with its result or rejects it with its exception.
template <class T, class Work>
void SettleWith(const Promise<T>& promise, Work work)
{
    [[maybe_unused]] std::optional<PromiseTraits::Stored<T>> result;
    try
    {
        if constexpr (std::is_void_v<T>)
            work();
        else
            result.emplace(work());
    }
    catch (...)
    {
        promise.Reject(std::current_exception());
        return;
    }

    if constexpr (std::is_void_v<T>)
        promise.Resolve();
    else
        promise.Resolve(std::move(*result));
}

} // namespace Quor::PromiseHelpers
