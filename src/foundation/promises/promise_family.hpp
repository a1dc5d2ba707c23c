// What promises of every type have in common: their identity, and the state that they share across the process.
#pragma once

#include "engine/core/event.hpp"
#include "foundation/promises/promise_core.hpp"
#include "foundation/promises/promise_exceptions.hpp"

namespace Quor
{

/// A handle to a promise of any type. Copies of a handle are the same promise; one made without a promise is empty,
/// and using it throws NullReferenceException.
class IPromiseInfo
{
public:
    IPromiseInfo() = default;
    explicit IPromiseInfo(PromiseCore::Pointer core) : core(std::move(core)) {}

    int Id() const { return BorrowCore()->Id(); }
    std::string Name() const { return BorrowCore()->Name(); }
    PromiseState CurState() const { return BorrowCore()->State(); }

    explicit operator bool() const { return core != nullptr; }
    friend bool operator==(const IPromiseInfo&, const IPromiseInfo&) = default;

    /// A pointer of the caller's own, since a callback may overwrite or destroy this very handle.
    PromiseCore::Pointer Core() const { return BorrowCore(); }

protected:
    /// Good only until a callback runs.
    const PromiseCore::Pointer& BorrowCore() const;

private:
    PromiseCore::Pointer core;
};

struct ExceptionEventArgs
{
    std::exception_ptr Exception;
};

/// Reached as members of Promise: `Promise<>::UnhandledException`. Promises belong to no world, so neither does this.
class PromiseFamily
{
public:
    /// While set, new promises are kept in a list until they are settled: a way to find those that never are.
    static std::atomic<bool> EnablePromiseTracking;

    /// Raised for a rejection that reaches a `Done`, on the thread that rejected. Change its listeners only while no
    /// other thread settles promises.
    static Event<const IPromiseInfo&, const ExceptionEventArgs&> UnhandledException;

    static int NextId();

    /// Oldest first.
    static std::vector<IPromiseInfo> GetPendingPromises();

    static void PropagateUnhandledException(const IPromiseInfo& sender, const std::exception_ptr& exception);

private:
    friend class PromiseCore;

    static void Track(const PromiseCore::Pointer& promise);
    static void Untrack(int id);
};

} // namespace Quor
