/*
 * Hands out promise ids, keeps the tracked promises until they are settled, and raises the event
 * for unhandled rejections. The map is keyed by id and guarded by one mutex.
 */
#include "foundation/promises/promise_family.hpp"

#include <map>
#include <mutex>

namespace Quor
{
namespace
{

struct PendingPromises
{
    std::mutex Mutex;
    std::map<int, PromiseCore::Pointer> ById;
};

PendingPromises& Pending()
{
    // Built on first use, so promises created during static initialization find it ready.
    static PendingPromises pending;
    return pending;
}

constinit std::atomic<int> nextPromiseId = 0;

} // namespace

const PromiseCore::Pointer& IPromiseInfo::BorrowCore() const
{
    if (!core)
        throw NullReferenceException("The handle holds no promise");
    return core;
}

constinit std::atomic<bool> PromiseFamily::EnablePromiseTracking = false;
Event<const IPromiseInfo&, const ExceptionEventArgs&> PromiseFamily::UnhandledException;

int PromiseFamily::NextId()
{
    // One atomic step, so threads never draw the same number; the first id is 1.
    return ++nextPromiseId;
}

std::vector<IPromiseInfo> PromiseFamily::GetPendingPromises()
{
    const std::lock_guard lock(Pending().Mutex);
    std::vector<IPromiseInfo> promises;
    for (const auto& [id, promise] : Pending().ById)
        promises.emplace_back(promise);
    return promises;
}

void PromiseFamily::PropagateUnhandledException(const IPromiseInfo& sender, const std::exception_ptr& exception)
{
    UnhandledException.Raise(sender, {exception});
}

void PromiseFamily::Track(const PromiseCore::Pointer& promise)
{
    const std::lock_guard lock(Pending().Mutex);
    Pending().ById.emplace(promise->Id(), promise);
}

void PromiseFamily::Untrack(int id)
{
    const std::lock_guard lock(Pending().Mutex);
    // Does nothing for an id that was never entered, as when tracking was switched on after the
    // promise was created.
    Pending().ById.erase(id);
}

} // namespace Quor
