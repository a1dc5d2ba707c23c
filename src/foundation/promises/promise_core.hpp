// The one implementation behind every promise handle. It does not know the type of the value, so it is compiled once.
// Any thread may call it; its lock is never held while a callback runs. Use promise.hpp rather than this.
#pragma once

#include "engine/core/ref.hpp"
#include "foundation/promises/spin_lock.hpp"
#include "foundation/quor.hpp"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quor
{

enum class PromiseState
{
    Pending = 0,
    Rejected = 1,
    Resolved = 2,
};

void Describe(Type<PromiseState>& type);

/// The two kinds differ in exactly two places: PromiseCore::Settle and PromiseCore::PlainRejection.
enum class PromiseKind
{
    Plain,
    Typed,
};

using RejectCallback = std::function<void(const std::exception_ptr&)>;
using ProgressCallback = std::function<void(float)>;

/// How a promise ended. The promises down a chain share the value rather than copy it.
struct PromiseOutcome
{
    bool IsResolved = true;
    std::shared_ptr<const void> Value;
    std::exception_ptr Error;

    static PromiseOutcome Of(std::shared_ptr<const void> value) { return {.Value = std::move(value)}; }
    static PromiseOutcome Failure(std::exception_ptr error) { return {.IsResolved = false, .Error = std::move(error)}; }
};

/// What the callbacks of a chain must not outlive: a part of the scene, or a shared object.
struct PromiseOwner
{
    Ref<const Object> InScene;
    std::optional<std::weak_ptr<const void>> Shared;
};

/// References lead only down a chain, so dropping a pending promise frees all that waits for it. Whoever calls a
/// non-static member holds a pointer of their own meanwhile, because a callback may drop all the others.
class PromiseCore
{
public:
    using Pointer = std::shared_ptr<PromiseCore>;

    /// Works out the outcome of a derived promise from that of its source; nothing when the derived promise now follows
    /// another that is still pending. An exception from it rejects the derived promise.
    using Reaction = std::function<std::optional<PromiseOutcome>(const PromiseOutcome& source, const Pointer& derived)>;

    /// Unlike the constructor, enters the promise in the pending ones while those are tracked.
    static Pointer Create(PromiseKind kind, std::string_view name = {},
                          const std::shared_ptr<const PromiseOwner>& owner = nullptr);

    PromiseCore(PromiseKind kind, std::string_view name, const std::shared_ptr<const PromiseOwner>& owner);
    ~PromiseCore();

    int Id() const { return id; }
    PromiseState State() const { return state.load(std::memory_order_acquire); }
    std::string Name() const;
    void SetName(std::string value);

    /// Null while it is pending.
    const PromiseOutcome* Outcome() const { return State() == PromiseState::Pending ? nullptr : &outcome; }

    /// On a settled promise, the plain kind logs a PromiseStateException and the typed kind throws it.
    void Settle(PromiseOutcome&& result);
    /// Throws PromiseStateException on a settled promise.
    void ReportProgress(float progress);

    /// These two leave a settled promise alone, and tell whether it was pending.
    bool TrySettle(PromiseOutcome result);
    bool TryReportProgress(float progress);

    /// Makes a derived promise. Where a reaction is empty, the outcome passes on unchanged.
    static Pointer Chain(const Pointer& source, PromiseKind derivedKind, Reaction&& onResolved, Reaction&& onRejected);
    static Pointer Catch(Pointer source, PromiseKind derivedKind, Reaction onRejected);
    static Pointer Finally(const Pointer& source, std::function<void()> onComplete);
    Pointer OwnedBy(PromiseOwner newOwner);
    static void Done(const Pointer& promise, Reaction onResolved, RejectCallback onRejected);

    /// An exception from the callback rejects this promise.
    void Progress(ProgressCallback onProgress);

    /// Hands the outcome to a callback that derives no promise, whatever has become of the owner.
    void Observe(std::function<void(const PromiseOutcome&)> onSettled);

    /// The outcome, if there is one by now. Otherwise nothing, and the follower will be settled as this promise is.
    std::optional<PromiseOutcome> Lead(const Pointer& follower);
    void ForwardProgress(const Pointer& follower);

    /// Reactions that call a rejection handler and then resolve the derived promise, or else pass the rejection on.
    static Reaction Recover(RejectCallback onRejected);
    static Reaction Notify(RejectCallback onRejected);

    /// The reaction of a `Then` whose callback returns nothing: the plain kind recovers, the typed kind only notifies.
    Reaction PlainRejection(RejectCallback onRejected) const;

private:
    struct Handler
    {
        Reaction OnResolved;
        Reaction OnRejected;
        /// Null for an observer.
        Pointer Derived;

        explicit operator bool() const { return Derived || OnResolved; }
    };

    struct Waiting
    {
        /// Most promises get one handler, which then needs no list.
        std::vector<Handler> Earlier;
        Handler Last;
        std::vector<std::shared_ptr<const ProgressCallback>> Progress;

        void Clear();
    };

    /// Stores the outcome; false when it was settled already. Whoever succeeds has `waiting` to themselves from then
    /// on.
    bool Close(PromiseOutcome&& result);
    /// Keeps the handler for later, unless the promise is settled.
    bool TryEnlist(Handler& handler);

    void Run(const Handler& handler) const;
    std::optional<PromiseOutcome> React(const Handler& handler) const;

    std::string RefusalMessage(std::string_view attempt, std::string_view rule) const;

    const PromiseKind kind;
    const int id;
    const std::shared_ptr<const PromiseOwner> owner;
    std::atomic<PromiseState> state = PromiseState::Pending;
    /// Spares the lock when the name is copied down a chain that has none, as most have not.
    std::atomic<bool> isNamed;

    mutable SpinLock guard;
    std::string name;
    Waiting waiting;
    /// Written once, before the state changes, and read without the lock afterwards.
    PromiseOutcome outcome;
};

} // namespace Quor
