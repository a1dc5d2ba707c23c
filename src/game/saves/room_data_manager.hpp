// The world store: saves the litter of every room. Each room restores itself from the record that it is given.
#pragma once

#include "game/rooms/room_data.hpp"
#include "game/saves/record_store.hpp"

namespace Verdalis
{

class ExtendedRoom;

struct WorldPersistentData
{
    std::vector<RoomData> RoomsData;

    static void Describe(Type<WorldPersistentData>& type);
};

class RoomDataManager : public RecordStore<WorldPersistentData>
{
public:
    RoomDataManager();

    void TrackRoom(ExtendedRoom& room);

    static void Describe(Type<RoomDataManager>& type);

private:
    WorldPersistentData Gather() const override;
    void Install(const WorldPersistentData& record) override;

    std::vector<Ref<ExtendedRoom>> rooms;
};

} // namespace Verdalis
