// Saves which chests are open.
#pragma once

#include "game/player/chest.hpp"
#include "game/saves/record_store.hpp"

namespace Verdalis
{

struct ChestPersistentData
{
    // In tracking order, which does not matter on loading, as entries are matched by ChestID.
    std::vector<ChestData> ChestOpenedStates;

    static void Describe(Type<ChestPersistentData>& type);
};

class ChestDataManager : public RecordStore<ChestPersistentData>
{
public:
    ChestDataManager();

    // A chest tracked after the store has begun misses the Install and Restore of OnBegin, though
    // later saves include it.
    void TrackChest(Chest& chest) { chests.emplace_back(chest); }

    static void Describe(Type<ChestDataManager>& type);

private:
    ChestPersistentData Gather() const override;
    void Install(const ChestPersistentData& record) override;
    void Restore() override;

    std::vector<Ref<Chest>> chests;
};

} // namespace Verdalis
