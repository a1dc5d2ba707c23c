/*
 * Copies the RoomData of the tracked rooms into one record and hands it back by RoomId. Unlike the
 * stores that copy one field and then refresh their objects in Restore, this one gives the whole
 * entry to SetRoomData and leaves Restore as the empty default.
 */
#include "game/saves/room_data_manager.hpp"

#include "engine/engine.hpp"
#include "game/rooms/extended_room.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/execution_orders.hpp"

namespace Verdalis
{

void WorldPersistentData::Describe(Type<WorldPersistentData>& type)
{
    type.Field("RoomsData", &WorldPersistentData::RoomsData);
}

RoomDataManager::RoomDataManager() : RecordStore(Constants::PlayerData::WORLD_DATA) {}

void RoomDataManager::TrackRoom(ExtendedRoom& room)
{
    rooms.emplace_back(room);
}

WorldPersistentData RoomDataManager::Gather() const
{
    WorldPersistentData record;
    for (const Ref<ExtendedRoom>& room : rooms)
        record.RoomsData.push_back(room->RoomData);
    return record;
}

void RoomDataManager::Install(const WorldPersistentData& record)
{
    const auto idOf = [](const ExtendedRoom& room) { return room.RoomData.RoomId; };
    for (const RoomData& saved : record.RoomsData)
    {
        // Two entries with one id both go to the same room, and the later one is applied last.
        if (const Ref<ExtendedRoom> room = WithId(rooms, saved.RoomId, idOf))
            room->SetRoomData(saved);
    }
}

void RoomDataManager::Describe(Type<RoomDataManager>& type)
{
    type.Base<CoreBaseBehaviour>().Attribute(ExecutionOrders::Stores);
}

} // namespace Verdalis
