// A list of listeners, for the main thread. Listeners may add and remove listeners, and destroy the event, while it is
// raised; one that throws is logged and the others still run.
#pragma once

#include "engine/core/console.hpp"
#include "engine/core/ref.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vessa
{

using ListenerId = std::uint64_t;

template <class... Args>
class Event
{
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// The listener runs for as long as its owner is alive.
    ListenerId Add(const Object& owner, Listener listener) { return Append(&owner, std::move(listener)); }

    /// For a listener that needs nothing shorter-lived than the event.
    ListenerId Add(Listener listener) { return Append(nullptr, std::move(listener)); }

    void Remove(ListenerId id)
    {
        Rebuild([id](const Entry& entry) { return entry.Id == id; });
    }

    void Clear()
    {
        Rebuild([](const Entry&) { return true; });
    }

    /// Listeners added meanwhile wait for the next time; those removed meanwhile are skipped.
    void Raise(Args... args) const
    {
        const auto current = entries;
        if (!current)
            return;
        for (const auto& entry : *current)
        {
            if (!entry->Removed && !entry->Owner.IsDangling())
                Log::Guard([&] { entry->Call(args...); });
        }
    }

private:
    struct Entry
    {
        ListenerId Id;
        Ref<const Object> Owner;
        Listener Call;
        bool Removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    ListenerId Append(const Object* owner, Listener listener)
    {
        auto entry = std::make_shared<Entry>(Entry{++lastId, owner, std::move(listener)});
        Rebuild([](const Entry&) { return false; }, std::move(entry));
        return lastId;
    }

    // Every change makes a new list, so that Raise walks one that nothing can touch and allocates nothing.
    template <class Predicate>
    void Rebuild(Predicate removes, std::shared_ptr<Entry> added = nullptr)
    {
        Entries kept;
        for (std::size_t i = 0; entries && i < entries->size(); ++i)
        {
            const auto& entry = (*entries)[i];
            entry->Removed = removes(*entry) || entry->Owner.IsDangling();
            if (!entry->Removed)
                kept.push_back(entry);
        }
        if (added)
            kept.push_back(std::move(added));
        entries = kept.empty() ? nullptr : std::make_shared<const Entries>(std::move(kept));
    }

    std::shared_ptr<const Entries> entries;
    ListenerId lastId = 0;
};

} // namespace Vessa
