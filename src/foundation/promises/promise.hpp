// The one type of result that comes later. A producer makes a Promise, keeps it to settle it, and hands out the
// IPromise, on which consumers chain their callbacks. All are small handles to one shared state.
//
//     ReadText(path).OwnedBy(*this)
//         .Then([](const std::string& text) { return Parse(text); })
//         .Then([this](const Level& level) { Show(level); })
//         .Catch(Log::Exception);
//
// Callbacks run on the thread that settles the promise, or at once when it is settled already. One thread may settle a
// promise while another chains on it. An exception from a callback rejects the promise that the chaining call returned.
#pragma once

#include "foundation/promises/promise_joins.hpp"
#include "foundation/promises/promise_traits.hpp"

namespace Quor
{

/// The consuming side of a promise of a T, or with `IPromise<>` of a promise without a value.
template <class T>
class IPromise : public IPromiseInfo
{
public:
    using ValueType = T;
    using IPromiseInfo::IPromiseInfo;

    IPromise WithName(std::string name) const
    {
        Core()->SetName(std::move(name));
        return *this;
    }

    /// The same result, for callbacks that need the owner. Once it is gone, no callback chained from here on runs, and
    /// the promises that they would have settled are rejected with PromiseCancelledException.
    IPromise OwnedBy(const Object& owner) const { return IPromise(Core()->OwnedBy({.InScene = owner})); }
    IPromise OwnedBy(std::weak_ptr<const void> owner) const
    {
        return IPromise(Core()->OwnedBy({.Shared = std::move(owner)}));
    }

    /// What `onResolved` returns picks the form:
    ///
    ///     returns       gives         after onRejected has run, the derived promise
    ///     nothing       IPromise<>    is resolved if this is a Promise<>, and rejected if this is a Promise<T>
    ///     IPromise<>    IPromise<>    is rejected
    ///     IPromise<C>   IPromise<C>   follows the IPromise<C> that onRejected returns
    ///     any other C   IPromise<C>   (there is no onRejected)
    template <class OnResolved, class OnRejected = std::nullptr_t>
    auto Then(OnResolved onResolved, OnRejected onRejected = nullptr, ProgressCallback onProgress = nullptr) const
    {
        using Result = PromiseTraits::ResultOf<T, OnResolved>;
        using Next = typename PromiseTraits::Derived<Result>::Type;

        const PromiseCore::Pointer& source = BorrowCore();
        if (onProgress)
            source->Progress(std::move(onProgress));
        return IPromise<Next>(PromiseCore::Chain(source, PromiseTraits::KindOf<Next>,
                                                 PromiseTraits::React<T>(std::move(onResolved)),
                                                 Rejection<Result>(*source, std::move(onRejected))));
    }

    /// Handles a rejection. A callback that returns nothing gives an IPromise<>; one that returns a value to stand in
    /// for the missing one gives an IPromise<T>.
    template <class OnRejected>
    auto Catch(OnRejected onRejected) const
    {
        if constexpr (std::is_void_v<T> || std::is_void_v<std::invoke_result_t<OnRejected&, const std::exception_ptr&>>)
            return IPromise<>(
                PromiseCore::Catch(Core(), PromiseKind::Plain, PromiseCore::Recover(std::move(onRejected))));
        else
        {
            auto fallBack =
                [fallback = std::move(onRejected)](const PromiseOutcome& source, const PromiseCore::Pointer&) mutable
            { return PromiseOutcome::Of(std::make_shared<T>(fallback(source.Error))); };
            return IPromise(PromiseCore::Catch(Core(), PromiseKind::Typed, std::move(fallBack)));
        }
    }

    /// Runs after either outcome, which then passes on.
    IPromise Finally(std::function<void()> onComplete) const
    {
        return IPromise(PromiseCore::Finally(Core(), std::move(onComplete)));
    }

    /// Runs after either outcome, which is dropped: the derived promise follows the one that `onComplete` returns.
    template <class OnComplete>
    auto ContinueWith(OnComplete onComplete) const
    {
        using Next = typename PromiseTraits::ResultOf<void, OnComplete>::ValueType;
        const PromiseCore::Reaction reaction = PromiseTraits::React<void>(std::move(onComplete));
        return IPromise<Next>(PromiseCore::Chain(Core(), PromiseTraits::KindOf<Next>, PromiseCore::Reaction(reaction),
                                                 PromiseCore::Reaction(reaction)));
    }

    /// Hears the progress that is reported from now on. An exception from the callback rejects this promise.
    IPromise Progress(ProgressCallback onProgress) const
    {
        Core()->Progress(std::move(onProgress));
        return *this;
    }

    /// Ends a chain as a `Then` whose callback returns nothing. A rejection that is left raises UnhandledException.
    template <class OnResolved = std::nullptr_t>
    void Done(OnResolved onResolved = nullptr, RejectCallback onRejected = nullptr) const
    {
        static_assert(std::is_void_v<PromiseTraits::ResultOf<T, OnResolved>>, "Nothing follows Done: use Then");
        PromiseCore::Done(Core(), PromiseTraits::React<T>(std::move(onResolved)), std::move(onRejected));
    }

    /// `Then`, followed by All, Race or Sequence of the list that `chain` returns.
    template <class Chain>
    auto ThenAll(Chain chain) const
    {
        return ThenJoin(std::move(chain), []<class List>(const List& promises)
                        { return Promise<typename List::value_type::ValueType>::All(promises); });
    }
    template <class Chain>
    auto ThenRace(Chain chain) const
    {
        return ThenJoin(std::move(chain), []<class List>(const List& promises)
                        { return Promise<typename List::value_type::ValueType>::Race(promises); });
    }
    template <class Chain>
    requires std::is_void_v<T> IPromise ThenSequence(Chain chain)
    const
    {
        return ThenJoin(std::move(chain),
                        [](const auto& factories) {
                            return Promise<T>::Sequence({factories.begin(), factories.end()});
                        });
    }

private:
    template <class Result, class OnRejected>
    static PromiseCore::Reaction Rejection([[maybe_unused]] const PromiseCore& source,
                                           [[maybe_unused]] OnRejected onRejected)
    {
        if constexpr (std::is_null_pointer_v<OnRejected>)
            return nullptr;
        else if constexpr (std::is_void_v<Result>)
            return source.PlainRejection(std::move(onRejected));
        else if constexpr (std::is_void_v<typename PromiseTraits::Derived<Result>::Type>)
            return PromiseCore::Notify(std::move(onRejected));
        else
        {
            static_assert(AnyPromise<Result>, "A Then that transforms the value takes no onRejected: use Catch");
            if (PromiseTraits::IsAbsent(onRejected))
                return nullptr;
            return [onRejected = std::move(onRejected)](const PromiseOutcome& outcome,
                                                        const PromiseCore::Pointer& derived) mutable
            {
                const IPromise<typename Result::ValueType> substitute = onRejected(outcome.Error);
                return substitute.Core()->Lead(derived);
            };
        }
    }

    template <class Chain, class Join>
    auto ThenJoin(Chain chain, Join join) const
    {
        return Then([chain = std::move(chain), join](const auto&... value) mutable { return join(chain(value...)); });
    }
};

/// The side of a promise that can only reject it.
class IRejectable : public IPromiseInfo
{
public:
    using IPromiseInfo::IPromiseInfo;

    void Reject(std::exception_ptr exception) const { Core()->Settle(PromiseOutcome::Failure(std::move(exception))); }

    template <std::derived_from<std::exception> Error>
    void Reject(const Error& exception) const
    {
        Reject(std::make_exception_ptr(exception));
    }
};

/// The settling side of a promise. Settling twice is logged for a promise without a value and throws
/// PromiseStateException for one with a value; reporting progress after the end throws for both.
template <class T = void>
class IPendingPromise : public IRejectable
{
public:
    using IRejectable::IRejectable;

    void Resolve() const requires std::is_void_v<T> { Core()->Settle({}); }
    void Resolve(PromiseTraits::Stored<T> value) const requires(!std::is_void_v<T>)
    {
        Core()->Settle(PromiseOutcome::Of(std::make_shared<T>(std::move(value))));
    }

    void ReportProgress(float progress) const { Core()->ReportProgress(progress); }
};

/// The inputs of a join: promises in braces, or any container of them.
template <class T>
struct PromiseList
{
    PromiseList(std::initializer_list<IPromise<T>> promises) : PromiseList(std::vector(promises)) {}

    template <class Range>
    requires requires(const Range& range) { IPromise<T>(*range.begin()); }
    PromiseList(const Range& promises)
    {
        for (const IPromise<T>& promise : promises)
            Cores.push_back(promise.Core());
    }

    PromiseJoins::Inputs Cores;
};

/// Both sides of a promise. Unlike the other handles, it is made with a new pending promise in it.
template <class T>
class Promise : public IPromise<T>, public PromiseFamily
{
    static constexpr bool HasValue = !std::is_void_v<T>;
    using Stored = PromiseTraits::Stored<T>;

public:
    using ResolveCallback = std::conditional_t<HasValue, std::function<void(Stored)>, std::function<void()>>;
    using Condition = std::function<bool(const Stored&)>;

    Promise() : IPromise<T>(PromiseCore::Create(PromiseTraits::KindOf<T>)) {}

    /// Calls the resolver at once with the two ways to settle the promise. An exception from it rejects the promise.
    explicit Promise(const std::function<void(ResolveCallback, RejectCallback)>& resolver) : Promise()
    {
        try
        {
            resolver([pending = Pending()](auto... value) { pending.Resolve(std::move(value)...); },
                     [pending = Pending()](const std::exception_ptr& exception) { pending.Reject(exception); });
        }
        catch (...)
        {
            Reject(std::current_exception());
        }
    }

    operator IPendingPromise<T>() const { return Pending(); }

    // These do what IPendingPromise's do.
    void Resolve() const requires(!HasValue) { this->Core()->Settle({}); }
    void Resolve(Stored value) const requires HasValue
    {
        this->Core()->Settle(PromiseOutcome::Of(std::make_shared<T>(std::move(value))));
    }
    template <class Error>
    void Reject(const Error& exception) const
    {
        Pending().Reject(exception);
    }
    void ReportProgress(float progress) const { Pending().ReportProgress(progress); }

    static IPromise<T> Resolved() requires(!HasValue)
    {
        const Promise promise;
        promise.Resolve();
        return promise;
    }
    static IPromise<T> Resolved(Stored value) requires HasValue
    {
        const Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }
    template <class Error>
    static IPromise<T> Rejected(const Error& exception)
    {
        const Promise promise;
        promise.Reject(exception);
        return promise;
    }

    /// Resolves when all have, with their values in the order of the inputs. Here and in Race, Any and Where, the first
    /// rejection rejects the result.
    static auto All(const PromiseList<T>& promises)
    {
        if constexpr (HasValue)
            return IPromise<std::vector<T>>(PromiseJoins::All(promises.Cores, GatherValues));
        else
            return IPromise<T>(PromiseJoins::All(promises.Cores, nullptr));
    }

    /// Ends as the first to be settled does. Throws InvalidOperationException for no promises.
    static IPromise<T> Race(const PromiseList<T>& promises)
    {
        return IPromise<T>(PromiseJoins::Race(promises.Cores, PromiseTraits::KindOf<T>));
    }

    /// Calls each factory when the promise of the one before it has resolved. A failure skips the rest.
    static IPromise<T> Sequence(std::vector<std::function<IPromise<T>()>> factories) requires(!HasValue)
    {
        std::vector<std::function<PromiseCore::Pointer()>> steps;
        steps.reserve(factories.size());
        for (auto& factory : factories)
            steps.emplace_back([factory = std::move(factory)] { return factory().Core(); });
        return IPromise<T>(PromiseJoins::Sequence(std::move(steps)));
    }

    /// True as soon as a value meets the condition; false once none has.
    static auto Any(Condition condition, const PromiseList<T>& promises) requires HasValue
    {
        return IPromise<bool>(PromiseJoins::Any(promises.Cores, Erase(std::move(condition))));
    }

    /// The values that meet the condition, in the order in which they came.
    static auto Where(Condition condition, const PromiseList<T>& promises) requires HasValue
    {
        return IPromise<std::vector<T>>(PromiseJoins::Where(promises.Cores, Erase(std::move(condition)), GatherValues));
    }

    /// The first value that is there now and meets the condition: it does not wait for pending promises. Throws
    /// InvalidOperationException for no promises.
    static IPromise<T> FirstOrDefault(Condition condition, Stored defaultValue, const PromiseList<T>& promises,
                                      bool stopOnException) requires HasValue
    {
        return IPromise<T>(PromiseJoins::FirstOrDefault(promises.Cores, Erase(std::move(condition)),
                                                        std::make_shared<T>(std::move(defaultValue)), stopOnException));
    }
    static IPromise<T> FirstOrDefault(Condition condition, Stored defaultValue, bool stopOnException,
                                      const PromiseList<T>& promises) requires HasValue
    {
        return FirstOrDefault(std::move(condition), std::move(defaultValue), promises, stopOnException);
    }

private:
    IPendingPromise<T> Pending() const { return IPendingPromise<T>(this->Core()); }

    static PromiseJoins::Condition Erase(Condition condition)
    {
        return [condition = std::move(condition)](const void* value)
        { return condition(*static_cast<const Stored*>(value)); };
    }

    static std::shared_ptr<const void> GatherValues(const PromiseJoins::Values& values)
    {
        auto list = std::make_shared<std::vector<Stored>>();
        list->reserve(values.size());
        for (const auto& value : values)
            list->push_back(*static_cast<const Stored*>(value.get()));
        return list;
    }
};

} // namespace Quor
