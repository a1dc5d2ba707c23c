/*
 * Keeps one lane of entries for each kind of tick and calls them from the matching tick of the
 * component. Registering appends to a lane and unregistering only marks, so the indices of a walk
 * stay valid whatever the updatables do during it. A walk calls the plain entries first, then the
 * dynamic ones whose interval has passed, and last sweeps out those that are gone.
 */
#include "kernel/scheduling/update_runner.hpp"

#include "engine/engine.hpp"

#include <algorithm>

namespace Quor
{

template <class Plain, class Dynamic, void (Plain::*Call)(), float (Dynamic::*Interval)() const>
void UpdateRunner::Lane<Plain, Dynamic, Call, Interval>::Add(std::shared_ptr<Plain> updatable, Ref<const Object> owner)
{
    // Gone entries do not count as duplicates, so an updatable that is unregistered and registered
    // again before the sweep gets a fresh entry.
    if (std::ranges::any_of(entries,
                            [&](const Entry& entry) { return !entry.IsGone() && entry.Updatable == updatable; }))
        return;
    // The cast is made once, before the pointer is moved into the entry. A null updatable gives
    // null here and is treated as a plain one.
    const auto* dynamic = dynamic_cast<const Dynamic*>(updatable.get());
    entries.push_back({std::move(updatable), dynamic, std::move(owner)});
}

// Entries are only marked here and swept after the next walk, so an updatable may unregister itself.
template <class Plain, class Dynamic, void (Plain::*Call)(), float (Dynamic::*Interval)() const>
void UpdateRunner::Lane<Plain, Dynamic, Call, Interval>::Remove(const Plain& updatable)
{
    for (Entry& entry : entries)
    {
        if (entry.Updatable.get() == &updatable)
            entry.IsRemoved = true;
    }
}

template <class Plain, class Dynamic, void (Plain::*Call)(), float (Dynamic::*Interval)() const>
void UpdateRunner::Lane<Plain, Dynamic, Call, Interval>::Run(const Clock& clock)
{
    // Fixed before the walk, so entries added by a call lie beyond it and wait for the next tick.
    const std::size_t count = entries.size();
    for (const bool dynamic : {false, true})
    {
        for (std::size_t index = 0; index < count; ++index)
        {
            // Asked just before each call, which is why unregistering or losing an owner takes
            // effect within the same walk.
            if (entries[index].IsGone() || (entries[index].AsDynamic != nullptr) != dynamic)
                continue;
            try
            {
                RunEntry(index, clock);
            }
            catch (...)
            {
                // The flag belongs to the lane and is never reset: the first failure is logged,
                // later ones pass silently, and the walk goes on either way.
                if (std::exchange(exceptionCaught, true))
                    continue;
                Log::Exception(std::current_exception());
                Log::Error("Updatable error encountered. No other error will be shown to prevent log flood.");
            }
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.IsGone(); });
}

// By index, because the call may register more and so move the entries.
template <class Plain, class Dynamic, void (Plain::*Call)(), float (Dynamic::*Interval)() const>
void UpdateRunner::Lane<Plain, Dynamic, Call, Interval>::RunEntry(std::size_t index, const Clock& clock)
{
    Plain* updatable = entries[index].Updatable.get();
    if (!updatable)
        throw NullReferenceException("A registered updatable is null");

    const Dynamic* dynamic = entries[index].AsDynamic;
    const auto now = static_cast<float>(clock.Time());
    // A new entry starts at the lowest float, so its first wait is enormous and a dynamic
    // updatable with an ordinary interval is called on its first walk.
    const float waited = now - entries[index].LastUpdateTime;
    // The interval must be exceeded, not just reached: with 0.5 and a last call at 10, time 10.5
    // is too early and 10.75 is due.
    if (dynamic && !((dynamic->*Interval)() < waited))
        return;
    (updatable->*Call)();
    // Looked up by index again, as the call may have moved the entries. A call that throws never
    // gets here, so a dynamic updatable stays due.
    entries[index].LastUpdateTime = now;
}

void UpdateRunner::Register(std::shared_ptr<IFrameUpdatable> updatable, Ref<const Object> owner)
{
    frameUpdatables.Add(std::move(updatable), std::move(owner));
}

void UpdateRunner::Register(std::shared_ptr<IFixedUpdatable> updatable, Ref<const Object> owner)
{
    fixedUpdatables.Add(std::move(updatable), std::move(owner));
}

void UpdateRunner::Register(std::shared_ptr<ILateUpdatable> updatable, Ref<const Object> owner)
{
    lateUpdatables.Add(std::move(updatable), std::move(owner));
}

void UpdateRunner::Unregister(const IFrameUpdatable& updatable)
{
    frameUpdatables.Remove(updatable);
}

void UpdateRunner::Unregister(const IFixedUpdatable& updatable)
{
    fixedUpdatables.Remove(updatable);
}

void UpdateRunner::Unregister(const ILateUpdatable& updatable)
{
    lateUpdatables.Remove(updatable);
}

void UpdateRunner::Unregister(const IUpdatable& updatable)
{
    // Each conversion yields the address of a different base, the one that lane compares with.
    frameUpdatables.Remove(updatable);
    fixedUpdatables.Remove(updatable);
    lateUpdatables.Remove(updatable);
}

void UpdateRunner::OnTick()
{
    frameUpdatables.Run(GetClock());
}

void UpdateRunner::OnFixedTick()
{
    fixedUpdatables.Run(GetClock());
}

void UpdateRunner::OnLateTick()
{
    lateUpdatables.Run(GetClock());
}

} // namespace Quor
