// What is saved of a room: which pieces of its litter have been collected.
#pragma once

#include "engine/core/type_fwd.hpp"
#include "game/verdalis.hpp"

#include <memory>
#include <vector>

namespace Verdalis
{

struct WasteSpawnerData
{
    /// Unique in its room.
    int WasteID = 0;
    bool Picked = false;

    static void Describe(Type<WasteSpawnerData>& type);
};

struct RoomData
{
    int RoomId = 0;
    /// Each is shared with its spawner, so a piece that is collected is part of the room's state at once.
    std::vector<std::shared_ptr<WasteSpawnerData>> WasteData;

    static void Describe(Type<RoomData>& type);
};

} // namespace Verdalis
