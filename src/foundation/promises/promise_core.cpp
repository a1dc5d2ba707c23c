/*
 * Settles promises and runs the handlers that wait for them. A new handler is either enlisted
 * while the promise is pending or run at once by its caller, and both Close and TryEnlist test the
 * state under the same lock, so none slips between the two. Settling closes the promise first and
 * then, with the lock released, runs the handlers and carries the outcome down to the derived
 * promises. A derived promise made by Chain takes over the name and owner of its source.
 */
#include "foundation/promises/promise_core.hpp"

#include "engine/core/console.hpp"
#include "engine/types/type.hpp"
#include "foundation/promises/promise_family.hpp"

#include <fmt/core.h>

#include <mutex>

namespace Quor
{
namespace
{

using Exceptions::PromiseStateException;

/// Tells whether an owner still lives, and keeps a shared one alive for the length of a callback.
class OwnerHold
{
public:
    explicit OwnerHold(const PromiseOwner* owner)
    {
        if (!owner)
            return;
        // When Shared is set it decides alone and InScene is not looked at. Locking the weak
        // pointer tests the object and holds it in one step, so it cannot die between the check
        // and the callback.
        held = owner->Shared ? owner->Shared->lock() : nullptr;
        isGone = owner->Shared ? !held : !owner->InScene;
    }

    bool IsGone() const { return isGone; }

private:
    std::shared_ptr<const void> held;
    bool isGone = false;
};

// An empty reaction hands on the outcome of the source, which is how a rejection passes a link
// that handles only success. Nothing comes back only if the reaction itself returned nothing.
std::optional<PromiseOutcome> Apply(const PromiseCore::Reaction& reaction, const PromiseOutcome& source,
                                    const PromiseCore::Pointer& derived)
{
    try
    {
        return reaction ? reaction(source, derived) : source;
    }
    catch (...)
    {
        return PromiseOutcome::Failure(std::current_exception());
    }
}

} // namespace

void Describe(Type<PromiseState>& type)
{
    type.Enumerator("Pending", PromiseState::Pending)
        .Enumerator("Rejected", PromiseState::Rejected)
        .Enumerator("Resolved", PromiseState::Resolved);
}

void PromiseCore::Waiting::Clear()
{
    Earlier.clear();
    Last.OnResolved = nullptr;
    Last.OnRejected = nullptr;
    Last.Derived = nullptr;
    Progress.clear();
}

PromiseCore::Pointer PromiseCore::Create(PromiseKind kind, std::string_view name,
                                         const std::shared_ptr<const PromiseOwner>& owner)
{
    Pointer promise = std::make_shared<PromiseCore>(kind, name, owner);
    // The list takes a strong pointer, so a promise entered here outlives its last handle while it
    // stays pending.
    if (PromiseFamily::EnablePromiseTracking)
        PromiseFamily::Track(promise);
    return promise;
}

PromiseCore::PromiseCore(PromiseKind kind, std::string_view name, const std::shared_ptr<const PromiseOwner>& owner)
    : kind(kind), id(PromiseFamily::NextId()), owner(owner), isNamed(!name.empty())
{
    if (isNamed)
        this->name = name;
}

// Each link of a dropped chain owns the next. The outermost destructor frees them one by one, where recursion would
// overflow the stack on a long chain.
PromiseCore::~PromiseCore()
{
    // If Last is empty, so is Earlier, because TryEnlist fills Last first. TrySettle has cleared
    // both on a settled promise.
    if (!waiting.Last)
        return;

    thread_local std::vector<Waiting>* outerBacklog = nullptr;
    // A destructor that runs inside the loop of another on this thread only hands over its
    // handlers and returns. For a chain A, B, C, clearing A destroys B, which queues the handler
    // that owns C; the loop then frees C at the same stack depth.
    if (outerBacklog)
    {
        outerBacklog->push_back(std::move(waiting));
        return;
    }

    std::vector<Waiting> backlog;
    outerBacklog = &backlog;
    waiting.Clear();
    while (!backlog.empty())
    {
        // Taken off the list before it is destroyed, since its destruction may push further
        // entries to the same vector.
        const Waiting freed = std::move(backlog.back());
        backlog.pop_back();
    }
    // The list is a local, so the thread must forget it before it goes out of scope.
    outerBacklog = nullptr;
}

std::string PromiseCore::Name() const
{
    if (!isNamed)
        return {};
    const std::lock_guard lock(guard);
    return name;
}

void PromiseCore::SetName(std::string value)
{
    const std::lock_guard lock(guard);
    name = std::move(value);
    isNamed = true;
}

void PromiseCore::Settle(PromiseOutcome&& result)
{
    const bool resolves = result.IsResolved;
    if (TrySettle(std::move(result)))
        return;

    const PromiseStateException refusal(resolves ? RefusalMessage("resolve", "be resolved")
                                                 : RefusalMessage("reject", "be rejected"));
    if (kind == PromiseKind::Typed)
        throw refusal;
    Log::Exception(std::make_exception_ptr(refusal));
}

void PromiseCore::ReportProgress(float progress)
{
    if (!TryReportProgress(progress))
        throw PromiseStateException(RefusalMessage("report progress on", "report progress"));
}

// The promise behind the last handler is settled by the loop rather than by recursion, so that a chain of any length
// fits the stack.
bool PromiseCore::TrySettle(PromiseOutcome result)
{
    // Keeps the derived promise alive while the loop works on it; the first one is held by the
    // caller.
    Pointer link;
    for (PromiseCore* promise = this;; promise = link.get())
    {
        // Only a refusal by the first promise is reported. A derived promise that was settled in
        // some other way just ends the walk.
        if (!promise->Close(std::move(result)))
            return promise != this;

        Waiting& due = promise->waiting;
        for (const Handler& handler : due.Earlier)
            promise->Run(handler);
        // Nothing means that there is no handler, that it was an observer, or that the derived
        // promise now follows another one. In each case the walk ends here.
        std::optional<PromiseOutcome> next = due.Last ? promise->React(due.Last) : std::nullopt;
        // Moved out before Clear, which would otherwise drop what may be the last pointer to it.
        // Clear in turn comes before link is replaced, since that may free the promise that due
        // refers to.
        Pointer derived = std::move(due.Last.Derived);
        due.Clear();
        if (!next)
            return true;
        result = std::move(*next);
        link = std::move(derived);
    }
}

bool PromiseCore::TryReportProgress(float progress)
{
    decltype(waiting.Progress) callbacks;
    {
        const std::lock_guard lock(guard);
        if (State() != PromiseState::Pending)
            return false;
        // Copied so that the callbacks run without the lock and may call back into this promise.
        // One that is added meanwhile waits for the next report.
        callbacks = waiting.Progress;
    }
    for (const auto& callback : callbacks)
    {
        // Checked anew for each callback, because an earlier one may have destroyed the owner.
        const OwnerHold hold(owner.get());
        if (hold.IsGone())
            break;
        try
        {
            (*callback)(progress);
        }
        catch (...)
        {
            // The promise may have been settled since the check above, by an earlier callback for
            // instance. The exception then goes to the log.
            if (!TrySettle(PromiseOutcome::Failure(std::current_exception())))
                Log::Exception(std::current_exception());
        }
    }
    return true;
}

PromiseCore::Pointer PromiseCore::Chain(const Pointer& source, PromiseKind derivedKind, Reaction&& onResolved,
                                        Reaction&& onRejected)
{
    Pointer derived = Create(derivedKind, source->Name(), source->owner);
    Handler handler{std::move(onResolved), std::move(onRejected), derived};
    // TryEnlist moves from the handler only when it succeeds, so after a refusal it is still whole
    // and can be run here.
    if (!source->TryEnlist(handler))
    {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the handler may drop the caller's pointer.
        const Pointer keptAlive = source;
        keptAlive->Run(handler);
    }
    return derived;
}

// The source is taken by value because a callback run by Chain may drop the caller's pointer, and
// it is needed again afterwards.
PromiseCore::Pointer PromiseCore::Catch(Pointer source, PromiseKind derivedKind, Reaction onRejected)
{
    Pointer derived = Chain(source, derivedKind, nullptr, std::move(onRejected));
    source->ForwardProgress(derived);
    return derived;
}

PromiseCore::Pointer PromiseCore::Finally(const Pointer& source, std::function<void()> onComplete)
{
    const auto complete = [onComplete = std::move(onComplete)](const PromiseOutcome& outcome, const Pointer&)
    {
        // An exception from here replaces the outcome, even a rejection, because Apply turns it
        // into a new failure.
        if (onComplete)
            onComplete();
        return outcome;
    };
    return Chain(source, source->kind, complete, complete);
}

PromiseCore::Pointer PromiseCore::OwnedBy(PromiseOwner newOwner)
{
    Pointer owned = Create(kind, Name(), std::make_shared<const PromiseOwner>(std::move(newOwner)));
    ForwardProgress(owned);
    // The follower has no reaction, so React skips the old owner and the outcome arrives even when
    // that owner is gone.
    if (std::optional<PromiseOutcome> known = Lead(owned))
        owned->TrySettle(std::move(*known));
    return owned;
}

void PromiseCore::Done(const Pointer& promise, Reaction onResolved, RejectCallback onRejected)
{
    // A strong pointer to the sender would close a cycle. The weak one is enough: a promise is alive in its own
    // handler.
    const auto ending = [sender = std::weak_ptr(promise)](Reaction reaction) -> Reaction
    {
        return [sender, reaction = std::move(reaction)](const PromiseOutcome& source, const Pointer& derived)
        {
            // A rejection still left after the handler raises the event. With a handler given, a
            // plain promise recovers and raises nothing, while a typed one notifies and raises it
            // as well. An exception from either callback is raised too.
            const std::optional<PromiseOutcome> end = Apply(reaction, source, derived);
            if (end && !end->IsResolved)
                PromiseFamily::PropagateUnhandledException(IPromiseInfo(sender.lock()), end->Error);
            return PromiseOutcome();
        };
    };
    Chain(promise, PromiseKind::Plain, ending(std::move(onResolved)),
          ending(promise->PlainRejection(std::move(onRejected))));
}

void PromiseCore::Progress(ProgressCallback onProgress)
{
    if (!onProgress)
        return;
    auto callback = std::make_shared<const ProgressCallback>(std::move(onProgress));
    const std::lock_guard lock(guard);
    if (State() == PromiseState::Pending)
        waiting.Progress.push_back(std::move(callback));
}

void PromiseCore::Observe(std::function<void(const PromiseOutcome&)> onSettled)
{
    const Reaction observe = [onSettled = std::move(onSettled)](const PromiseOutcome& source, const Pointer&)
    {
        Log::Guard([&] { onSettled(source); });
        // Must be nothing: Run would settle a derived promise with any outcome, and an observer
        // has none.
        return std::nullopt;
    };
    if (Handler handler{observe, observe}; !TryEnlist(handler))
        Run(handler);
}

std::optional<PromiseOutcome> PromiseCore::Lead(const Pointer& follower)
{
    Handler handler{.Derived = follower};
    // After a refusal the outcome is final, so it can be copied without the lock.
    return TryEnlist(handler) ? std::nullopt : std::optional(outcome);
}

void PromiseCore::ForwardProgress(const Pointer& follower)
{
    // The handler that will settle the follower keeps it alive.
    Progress(
        [weak = std::weak_ptr(follower)](float progress)
        {
            if (const Pointer target = weak.lock())
                target->TryReportProgress(progress);
        });
}

PromiseCore::Reaction PromiseCore::Recover(RejectCallback onRejected)
{
    if (!onRejected)
        return nullptr;
    return [onRejected = std::move(onRejected)](const PromiseOutcome& source, const Pointer&)
    {
        onRejected(source.Error);
        return PromiseOutcome();
    };
}

PromiseCore::Reaction PromiseCore::Notify(RejectCallback onRejected)
{
    if (!onRejected)
        return nullptr;
    return [onRejected = std::move(onRejected)](const PromiseOutcome& source, const Pointer&)
    {
        onRejected(source.Error);
        return source;
    };
}

PromiseCore::Reaction PromiseCore::PlainRejection(RejectCallback onRejected) const
{
    return kind == PromiseKind::Plain ? Recover(std::move(onRejected)) : Notify(std::move(onRejected));
}

bool PromiseCore::Close(PromiseOutcome&& result)
{
    {
        const std::lock_guard lock(guard);
        if (State() != PromiseState::Pending)
            return false;
        outcome = std::move(result);
        // The release store pairs with the acquire load in State, so a thread that sees the new
        // state also sees the outcome written before it.
        state.store(outcome.IsResolved ? PromiseState::Resolved : PromiseState::Rejected, std::memory_order_release);
    }
    if (PromiseFamily::EnablePromiseTracking)
        PromiseFamily::Untrack(id);
    return true;
}

bool PromiseCore::TryEnlist(Handler& handler)
{
    const std::lock_guard lock(guard);
    if (State() != PromiseState::Pending)
        return false;
    // Keeps the order of arrival: after A, B and C, Earlier holds A and B, and Last holds C.
    if (waiting.Last)
        waiting.Earlier.push_back(std::move(waiting.Last));
    waiting.Last = std::move(handler);
    return true;
}

// Settles by a nested call, unlike the loop in TrySettle, so each branch through an earlier
// handler adds to the stack.
void PromiseCore::Run(const Handler& handler) const
{
    if (std::optional<PromiseOutcome> next = React(handler))
        handler.Derived->TrySettle(std::move(*next));
}

std::optional<PromiseOutcome> PromiseCore::React(const Handler& handler) const
{
    const Reaction& reaction = outcome.IsResolved ? handler.OnResolved : handler.OnRejected;
    // Only a reaction that feeds a derived promise depends on the owner; observers and links that
    // merely pass the outcome on do not. The hold lasts until Apply has returned.
    const OwnerHold hold(reaction && handler.Derived ? owner.get() : nullptr);
    if (hold.IsGone())
    {
        // The callback is skipped and the derived promise is rejected, even if the source was
        // resolved.
        return PromiseOutcome::Failure(
            std::make_exception_ptr(PromiseCancelledException("The owner of the promise has been destroyed.")));
    }
    return Apply(reaction, outcome, handler.Derived);
}

std::string PromiseCore::RefusalMessage(std::string_view attempt, std::string_view rule) const
{
    return fmt::format("Attempt to {} a promise that is already in state: {}, a promise can only {} when it is still "
                       "in state: Pending",
                       attempt, Value(State()).ToString(), rule);
}

} // namespace Quor
