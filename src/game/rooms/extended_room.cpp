#include "game/rooms/extended_room.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/rooms/enemy_container.hpp"
#include "game/rooms/waste_container.hpp"
#include "game/rooms/waste_spawner.hpp"
#include "game/saves/room_data_manager.hpp"

namespace Verdalis
{

void ExtendedRoom::OnCreate()
{
    Room::OnCreate();
    if (!wasteContainer)
        wasteContainer = GetComponentInChildren<WasteContainer>();
    if (!enemyContainer)
        enemyContainer = GetComponentInChildren<EnemyContainer>();
    if (const auto ground = Ground(); !tilmapCollider && !ground.empty())
        tilmapCollider = ground.front();
    if (!roomManager)
        roomManager = GetWorld().Scenes().FindComponent<RoomDataManager>();
    roomManager->TrackRoom(*this);
}

void ExtendedRoom::OnBegin()
{
    Room::OnBegin();
    animalNests = GetComponentsInChildren<AnimalNest>();
    UpdateRoomState();
}

void ExtendedRoom::SetRoomData(Verdalis::RoomData saved)
{
    RoomData = std::move(saved);
    if (inited)
        wasteContainer->InitializeWaste(RoomData.WasteData);
}

void ExtendedRoom::UpdateRoomState()
{
    if (inited)
        return;
    if (RoomData.WasteData.empty())
    {
        for (const Ref<WasteSpawner>& spawner : wasteContainer->WasteSpawners)
            RoomData.WasteData.push_back(spawner->WasteData);
    }
    wasteContainer->InitializeWaste(RoomData.WasteData);
    CheckCleared();
    if (!roomCleared)
        enemyContainer->InitializeEnemies();
    inited = true;
}

void ExtendedRoom::CheckCleared()
{
    roomCleared = roomCleared || (wasteContainer->GetWasteCount() == 0 && enemyContainer->GetEnemyCount() == 0);
}

void ExtendedRoom::PlayerEntersRoom()
{
    SetSolid(true);
    Room::PlayerEntersRoom();
    for (const Ref<AnimalNest>& nest : animalNests)
        nest->EnableAnimals();
    UpdateRoomState();
    CheckCleared();
    if (roomCleared)
        return;
    enemyContainer->InitializeEnemies();
    wasteContainer->EnableWaste();
}

void ExtendedRoom::PlayerExitsRoom()
{
    Room::PlayerExitsRoom();
    CheckCleared();
    enemyContainer->DestroyEnemies();
    wasteContainer->DisableWaste();
    for (const Ref<AnimalNest>& nest : animalNests)
        nest->DisableAnimals();
    SetSolid(false);
}

void ExtendedRoom::SetSolid(bool solid)
{
    if (tilmapCollider)
        tilmapCollider->SetEnabled(solid);
}

void ExtendedRoom::Describe(Type<ExtendedRoom>& type)
{
    type.Base<Room>()
        .Field("wasteContainer", &ExtendedRoom::wasteContainer, NonPublic{})
        .Field("enemyContainer", &ExtendedRoom::enemyContainer, NonPublic{})
        .Field("tilmapCollider", &ExtendedRoom::tilmapCollider, NonPublic{})
        .Field("roomManager", &ExtendedRoom::roomManager, NonPublic{})
        .Field("RoomData", &ExtendedRoom::RoomData);
}

} // namespace Verdalis
