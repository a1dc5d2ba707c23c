// The compile-time side of promises: what a callback's result says about the promise that follows it.
#pragma once

#include "foundation/promises/promise_family.hpp"

#include <type_traits>

namespace Quor
{

template <class T = void>
class IPromise;
template <class T = void>
class Promise;

/// IPromise<T> or Promise<T>, of any T.
template <class Handle>
concept AnyPromise = std::derived_from<Handle, IPromise<typename Handle::ValueType>>;

namespace PromiseTraits
{

template <class T>
inline constexpr PromiseKind KindOf = std::is_void_v<T> ? PromiseKind::Plain : PromiseKind::Typed;

/// Stands for T in the signatures that a promise without a value does not offer.
template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::nullptr_t, T>;

/// Calls the callback with the value, where there is one and the callback takes it.
template <class T, class Callback>
auto Call(Callback& callback, [[maybe_unused]] const PromiseOutcome& outcome)
{
    if constexpr (std::is_null_pointer_v<Callback>)
        return;
    else if constexpr (std::is_void_v<T>)
        return callback(); // NOLINT(bugprone-branch-clone): the next test cannot be put to void.
    else if constexpr (std::is_invocable_v<Callback&, const T&>)
        return callback(*static_cast<const T*>(outcome.Value.get()));
    else
        return callback();
}

template <class T, class Callback>
using ResultOf = decltype(Call<T>(std::declval<Callback&>(), std::declval<const PromiseOutcome&>()));

/// The value type of the promise that is derived through a callback with this result.
template <class Result>
struct Derived
{
    using Type = Result;
};
template <AnyPromise Result>
struct Derived<Result>
{
    using Type = typename Result::ValueType;
};

template <class Callback>
bool IsAbsent([[maybe_unused]] const Callback& callback)
{
    if constexpr (std::is_null_pointer_v<Callback>)
        return true;
    else if constexpr (std::is_pointer_v<Callback> || requires { callback.target_type(); })
        return !callback;
    else
        return false;
}

/// The reaction that calls a callback and makes the outcome of the derived promise from what it returns.
template <class T, class Callback>
PromiseCore::Reaction React(Callback callback)
{
    using Result = ResultOf<T, Callback>;
    if (IsAbsent(callback))
    {
        if constexpr (std::is_void_v<typename Derived<Result>::Type>)
            return nullptr;
        else
            throw ArgumentException("A promise of a value needs a callback to make the value");
    }
    return [callback = std::move(callback)](const PromiseOutcome& source,
                                            [[maybe_unused]] const PromiseCore::Pointer& derived) mutable
    {
        if constexpr (std::is_void_v<Result>)
        {
            Call<T>(callback, source);
            return PromiseOutcome();
        }
        else if constexpr (AnyPromise<Result>)
        {
            const PromiseCore::Pointer next = Call<T>(callback, source).Core();
            next->ForwardProgress(derived);
            return next->Lead(derived);
        }
        else
            return PromiseOutcome::Of(std::make_shared<Result>(Call<T>(callback, source)));
    };
}

} // namespace PromiseTraits
} // namespace Quor
