// Joins promises of different types into a promise of a tuple, and waits for a promise that another thread settles.
#pragma once

#include "foundation/collections/tuple.hpp"
#include "foundation/promises/promise.hpp"

#include <tuple>

namespace Quor::PromiseHelpers
{

/// The framework's pair for two values, the standard tuple for more.
template <class... Types>
struct Joined
{
    using Type = std::tuple<Types...>;
};
template <class First, class Second>
struct Joined<First, Second>
{
    using Type = Utils::Tuple<First, Second>;
};

/// Resolves when all have, with the values in the order of the arguments. The first rejection rejects it.
template <class... Types>
requires(sizeof...(Types) >= 2) IPromise<typename Joined<Types...>::Type> All(const IPromise<Types>&... promises)
{
    using Result = typename Joined<Types...>::Type;
    const auto gather = [](const PromiseJoins::Values& values) -> std::shared_ptr<const void>
    {
        auto next = values.begin();
        // Braces evaluate from left to right.
        return std::make_shared<Result>(Result{*static_cast<const Types*>((next++)->get())...});
    };
    return IPromise<Result>(PromiseJoins::Zip({promises.Core()...}, gather));
}

/// Blocks until the promise is settled, for at most that many seconds. Read its state afterwards.
void WaitFor(const IPromiseInfo& promise, float waitTime);

} // namespace Quor::PromiseHelpers
