#include "kits/platformer/level/level_manager.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics_2d.hpp"
#include "kits/platformer/combat/damage_on_touch.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/level/moving_platform.hpp"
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

// Units, of what counts as safe ground.
/// How far the ground must go on beyond each side of the player, so that he is not put back on the brink.
constexpr float BrinkMargin = 0.4f;
/// How far beside him, and below his feet, no hazard may be.
constexpr float HazardMargin = 1;
constexpr float HazardDepth = 1.5f;
/// How far below the feet the ground is felt for.
constexpr float FootingProbe = 0.05f;

/// Units from the current checkpoint beyond which coming back to it is reaching it again, and pacing about it is not.
constexpr float CheckpointLeavingDistance = 4;

bool IsStill(const Solid& solid)
{
    return solid.Motion == Vector2{} && !(solid.Collider && solid.Collider->GetComponent<MovingPlatform>());
}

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
    // Those of characters go where their characters go; the rest are the world's, and stay where they are.
    hazards.clear();
    for (const Ref<DamageOnTouch>& hazard : scenes.FindComponents<DamageOnTouch>(Include::Inactive))
    {
        if (const Ref<Collider2D> area = hazard->GetComponent<Collider2D>(); area && !hazard->GetComponent<Character>())
            hazards.push_back({hazard, area});
    }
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
    hasLeftCurrentCheckpoint = false;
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
    // Whoever is put down in the current checkpoint's trigger, by a respawn or after a hazard, has not come back to it.
    hasLeftCurrentCheckpoint = false;
    // Ground stood on before a respawn at a checkpoint is no place to return to.
    if (!returning)
        safeFooting.reset();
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
    if (CurrentCheckpoint && !hasLeftCurrentCheckpoint)
        hasLeftCurrentCheckpoint =
            (player->State().Position - CurrentCheckpoint->GetTransform().Position().XY()).Length() >
            CheckpointLeavingDistance;
    if (!HasFallenOut(*player))
    {
        NoteFooting(*player);
        return;
    }
    const Ref<Health> health = player->GetComponent<Health>();
    if (health)
        health->Damage(FallDamage);
    if (!player->IsDead())
        ReturnPlayer();
}

void LevelManager::ReturnPlayer()
{
    const Ref<Character> player = Player();
    if (!player || player->IsDead())
        return;
    returning = true;
    if (safeFooting)
        player->PutBack(safeFooting->Feet, safeFooting->Facing);
    else if (CurrentCheckpoint)
        player->PutBack(CurrentCheckpoint->GetTransform().Position().XY(), CurrentCheckpoint->FacesLeft ? -1 : 1);
    returning = false;
}

std::optional<Vector2> LevelManager::SafeFooting() const
{
    if (safeFooting)
        return safeFooting->Feet;
    if (CurrentCheckpoint)
        return CurrentCheckpoint->GetTransform().Position().XY();
    return std::nullopt;
}

void LevelManager::NoteFooting(const Character& player)
{
    const MovementState& state = player.State();
    if (state.Grounded && state.StunLeft == 0 && IsSafeFooting(player))
        safeFooting = Footing{state.Position, state.Facing};
}

bool LevelManager::IsSafeFooting(const Character& player) const
{
    const Rect box = player.Box();
    const float below = box.y - FootingProbe;
    std::vector<Solid> solids;
    player.CollectSolids({box.x - BrinkMargin, below, box.width + 2 * BrinkMargin, FootingProbe}, solids);
    const auto holds = [&](float x)
    {
        return std::ranges::any_of(solids,
                                   [&](const Solid& solid) {
                                       return IsStill(solid) && solid.Box.Contains({x, below});
                                   });
    };
    if (!holds(box.x - BrinkMargin) || !holds(box.Max().x + BrinkMargin))
        return false;
    // Nothing that stands on a moving platform is safe, even where still ground lies on both sides.
    if (std::ranges::any_of(solids,
                            [&](const Solid& solid) {
                                return !IsStill(solid) && solid.Box.Contains({box.Center().x, below});
                            }))
        return false;

    const Rect beside{box.x - HazardMargin, box.y - HazardDepth, box.width + 2 * HazardMargin,
                      box.height + HazardDepth};
    return std::ranges::none_of(hazards,
                                [&](const Hazard& hazard) {
                                    return hazard.Damage && hazard.Area && hazard.Damage->IsActiveAndEnabled() &&
                                           hazard.Area->Overlaps(beside);
                                });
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
        .Field("LevelBounds", &LevelManager::LevelBounds)
        .Field("FallDamage", &LevelManager::FallDamage);
}

} // namespace Kits
