#include "kits/platformer/level/level_manager.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/platformer_events.hpp"
#include "kits/tools/camera_rig.hpp"
#include "kits/tools/scene_loader.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

constexpr ExecutionOrder LevelManagerOrder{1000};

/// Units that the player's centre must be past a room's edge to leave it, so that standing on the edge changes nothing.
constexpr float RoomMargin = 0.25f;
/// Units below a room from which there is no way back.
constexpr float DeadlyDepth = 1;

} // namespace

void LevelManager::OnCreate()
{
    GetWorld().Get<PlatformerEvents>().CameraFollow.Add(*this,
                                                        [this](bool follows)
                                                        {
                                                            if (const auto rig = CameraRig::Instance(GetWorld()))
                                                                rig->SetFollowing(follows);
                                                        });
}

void LevelManager::OnBegin()
{
    Initialization();
    if (CurrentCheckpoint)
        CurrentCheckpoint->ShowCurrent();
    const Ref<Character> player = Player();
    if (!player)
        return;

    player->Respawned.Add(*this, [this] { OnPlayerSpawned(); });
    if (const Ref<Health> health = player->GetComponent<Health>())
    {
        health->Died.Add(*this,
                         [this]
                         {
                             GetWorld().Get<PlatformerEvents>().PlayerDeath.Raise();
                             StartRoutine(RespawnRoutine());
                         });
    }

    ShareGroundWith(*player);
    if (CurrentCheckpoint)
        CurrentCheckpoint->SpawnPlayer(*player);
    else
        player->RespawnAt(player->GetTransform().Position().XY(), player->State().Facing);
}

void LevelManager::Initialization()
{
    SceneManager& scenes = GetWorld().Scenes();
    for (const Ref<Character>& prefab : PlayerPrefabs)
        players.push_back(scenes.Instantiate(*prefab));
    players.insert(players.end(), SceneCharacters.begin(), SceneCharacters.end());

    checkpoints = scenes.FindComponents<Checkpoint>();
    std::ranges::stable_sort(checkpoints, {}, [](const Ref<Checkpoint>& checkpoint) { return checkpoint->Order; });
    if (!checkpoints.empty())
        CurrentCheckpoint = checkpoints.front();

    rooms = scenes.FindComponents<Room>();
    if (LevelBounds == Rect{} && !rooms.empty())
    {
        LevelBounds = rooms.front()->WorldArea();
        for (const Ref<Room>& room : rooms)
            LevelBounds = Enclosing(LevelBounds, room->WorldArea());
    }
    originalBounds = LevelBounds;
    StartTime = std::chrono::system_clock::now();
}

void LevelManager::SetCurrentCheckpoint(Checkpoint& checkpoint)
{
    if (CurrentCheckpoint)
        CurrentCheckpoint->ShowIdle();
    CurrentCheckpoint = checkpoint;
    checkpoint.ShowReached();
}

Routine LevelManager::RespawnRoutine()
{
    PlatformerEvents& events = GetWorld().Get<PlatformerEvents>();
    if (const Ref<GameManager> game = GameManager::Instance(GetWorld()); game && game->MaximumLives > 0)
    {
        game->LoseLife();
        if (game->CurrentLives <= 0)
            events.GameOver.Raise();
        if (game->CurrentLives <= 0 && !game->GameOverScene.empty())
            SceneLoader::LoadScene(GetWorld(), game->GameOverScene);
    }

    events.CameraFollow.Raise(false);
    co_await Seconds(RespawnDelay);
    events.CameraFollow.Raise(true);
    if (CurrentCheckpoint && Player())
        CurrentCheckpoint->SpawnPlayer(*Player());
    events.Respawn.Raise();
}

void LevelManager::OnPlayerSpawned()
{
    if (const Ref<Room> room = RoomAt(Player()->Box().Center()); room != currentRoom)
        ChangeRoom(room);

    const Ref<CameraRig> rig = CameraRig::Instance(GetWorld());
    if (!rig)
        return;
    if (!currentRoom && LevelBounds != Rect{})
        rig->Confine(LevelBounds);
    rig->Follow(Player());
    rig->Snap();
}

void LevelManager::OnFixedTick()
{
    const Ref<Character> player = Player();
    if (!player || player->IsDead())
        return;

    TrackRoom();
    if (const Ref<Health> health = HasFallenOut(*player) ? player->GetComponent<Health>() : nullptr)
        health->Kill();
}

void LevelManager::TrackRoom()
{
    const Vector2 center = Player()->Box().Center();
    if (currentRoom && Grown(currentRoom->WorldArea(), RoomMargin).Contains(center))
        return;
    // Where there is no room, as in a jump above the top edge, the player stays in the last one.
    if (const Ref<Room> room = RoomAt(center))
        ChangeRoom(room);
}

Ref<Room> LevelManager::RoomAt(Vector2 point) const
{
    const auto found = std::ranges::find_if(rooms, [point](const Ref<Room>& room)
                                            { return room && room->WorldArea().Contains(point); });
    return found != rooms.end() ? *found : nullptr;
}

void LevelManager::ChangeRoom(const Ref<Room>& room)
{
    if (const Ref<Room> left = std::exchange(currentRoom, room))
        Log::Guard([&] { left->PlayerExitsRoom(); });
    if (!room)
        return;

    if (const Ref<CameraRig> rig = CameraRig::Instance(GetWorld()))
        rig->Confine(room->WorldArea());
    Log::Guard([&] { room->PlayerEntersRoom(); });
}

void LevelManager::ShareGroundWith(Character& player) const
{
    std::vector<Ref<Collider2D>> ground;
    for (const Ref<Room>& room : rooms)
        std::ranges::copy(room->Ground(), std::back_inserter(ground));
    player.SetNeighbouringGround(std::move(ground));
}

bool LevelManager::HasFallenOut(const Character& player) const
{
    const float head = player.Box().Max().y + DeadlyDepth;
    return (currentRoom && head < currentRoom->WorldArea().y) || (LevelBounds != Rect{} && head < LevelBounds.y);
}

void LevelManager::Describe(Type<LevelManager>& type)
{
    type.Base<Component>()
        .Attribute(LevelManagerOrder)
        .Field("PlayerPrefabs", &LevelManager::PlayerPrefabs)
        .Field("SceneCharacters", &LevelManager::SceneCharacters)
        .Field("RespawnDelay", &LevelManager::RespawnDelay)
        .Field("LevelBounds", &LevelManager::LevelBounds);
}

} // namespace Kits
