#include "game/rooms/room_data.hpp"

#include "engine/engine.hpp"

namespace Verdalis
{

void WasteSpawnerData::Describe(Type<WasteSpawnerData>& type)
{
    type.Field("WasteID", &WasteSpawnerData::WasteID).Field("Picked", &WasteSpawnerData::Picked);
}

void RoomData::Describe(Type<RoomData>& type)
{
    type.Field("RoomId", &RoomData::RoomId).Field("WasteData", &RoomData::WasteData);
}

} // namespace Verdalis
