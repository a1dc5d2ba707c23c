// The base of the stores that save one kind of scene object. Those make themselves known at their creation; the store
// installs the saved record in them before the first frame, and gathers a new one from them at every save.
#pragma once

#include "data/elements/persistent.hpp"
#include "game/saves/saved_records.hpp"
#include "kernel/components/core_base_behaviour.hpp"

#include <algorithm>

namespace Verdalis
{

template <class Record>
class RecordStore : public CoreBaseBehaviour, public Persistence::IPersistent<Record>
{
public:
    Record StoreState() override
    {
        Record record = Gather();
        SavedRecords::Write(GetWorld(), key, record);
        return record;
    }

    /// Reads the preferences store, whatever it is given.
    void LoadState(const Record& /*state*/) override
    {
        if (const std::optional<Record> record = SavedRecords::Read<Record>(GetWorld(), key))
            Install(*record);
    }

    void CallLoadState() { LoadState({}); }

    void OnBegin() override
    {
        CoreBaseBehaviour::OnBegin();
        CallLoadState();
        Restore();
    }

protected:
    explicit RecordStore(std::string_view key) : key(key) {}

    virtual Record Gather() const = 0;
    /// Entries of unknown ids are passed over, and objects without an entry stay as the scene has them.
    virtual void Install(const Record& record) = 0;
    /// Makes the objects show the state that they now have.
    virtual void Restore() {}

    /// The first whose id, as `idOf` gives it, is that one; empty when there is none.
    template <class Tracked, class IdOf>
    static Ref<Tracked> WithId(const std::vector<Ref<Tracked>>& tracked, int id, IdOf idOf)
    {
        const auto found = std::ranges::find_if(tracked, [&](const Ref<Tracked>& one) { return idOf(*one) == id; });
        return found != tracked.end() ? *found : nullptr;
    }

private:
    std::string_view key;
};

} // namespace Verdalis
