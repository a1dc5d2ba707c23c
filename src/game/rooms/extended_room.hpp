// A room with litter, monsters and nests. Its monsters come back at every entry until it is cleared: until it is
// restored, entered or left with no litter in it and no monster alive.
#pragma once

#include "game/rooms/room_data.hpp"
#include "kits/platformer/level/room.hpp"

namespace Verdalis
{

class AnimalNest;
class EnemyContainer;
class RoomDataManager;
class WasteContainer;

class ExtendedRoom : public Room
{
public:
    Verdalis::RoomData RoomData;

    /// Takes a saved record. A room that has been restored already binds its litter to it anew.
    void SetRoomData(Verdalis::RoomData saved);

    bool IsCleared() const { return roomCleared; }

    void PlayerEntersRoom() override;
    void PlayerExitsRoom() override;

    void OnCreate() override;
    void OnBegin() override;

    static void Describe(Type<ExtendedRoom>& type);

private:
    /// Binds the litter to the room's records, once; the world store has installed the saved ones by then.
    void UpdateRoomState();
    void CheckCleared();
    void SetSolid(bool solid);

    // Left empty, these are the first on or below its object, and the scene's world store.
    Ref<WasteContainer> wasteContainer;
    Ref<EnemyContainer> enemyContainer;
    Ref<Collider2D> tilmapCollider;
    Ref<RoomDataManager> roomManager;

    std::vector<Ref<AnimalNest>> animalNests;
    bool roomCleared = false;
    bool inited = false;
};

} // namespace Verdalis
