// Runs a level: starts the player at a checkpoint, keeps track of the room that the player is in, and brings a dead
// player back. Its hooks run after those of ordinary components; a subclass that overrides one calls it.
#pragma once

#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/level/checkpoint.hpp"
#include "kits/platformer/level/room.hpp"
#include "kits/tools/singleton.hpp"

#include <chrono>
#include <optional>

namespace Kits
{

class DamageOnTouch;

class LevelManager : public Component, public Singleton<LevelManager>
{
public:
    /// The players: templates to copy at the start, and characters that stand in the scene. The first one is followed.
    std::vector<Ref<Character>> PlayerPrefabs;
    std::vector<Ref<Character>> SceneCharacters;
    /// Seconds from death to the respawn.
    float RespawnDelay = 1.4f;
    /// Where there is no room the camera keeps to it, and falling out of it costs as falling out of a room does. Left
    /// empty, it is the rectangle around all rooms.
    Rect LevelBounds;
    /// What falling out of a room, where there is no other, costs. A player who survives it is put back.
    int FallDamage = 5;

    /// Setting this is not reaching it: Initialization may choose where the player starts.
    Ref<Checkpoint> CurrentCheckpoint;
    std::chrono::system_clock::time_point StartTime;

    // These are known from Initialization on.
    const std::vector<Ref<Character>>& Players() const { return players; }
    /// By their order.
    const std::vector<Ref<Checkpoint>>& Checkpoints() const { return checkpoints; }
    Ref<Character> Player() const { return players.empty() ? nullptr : players.front(); }
    Ref<Room> CurrentRoom() const { return currentRoom; }

    /// The player has reached a checkpoint, or the current one again.
    virtual void SetCurrentCheckpoint(Checkpoint& checkpoint);

    /// Whether the player has gone some way from the current checkpoint since it became current or he was last put
    /// anywhere, so that coming back to it counts as reaching it again.
    bool HasLeftCurrentCheckpoint() const { return hasLeftCurrentCheckpoint; }

    /// Back to the bounds that the level had at its start.
    void ResetLevelBounds() { LevelBounds = originalBounds; }

    /// Puts the player back, at rest, on the ground that he last stood on safely; or at the current checkpoint when
    /// he has stood on none yet. Safe ground is still and solid for some way on both sides of him, with no hazard in
    /// or beside it: a moving platform never counts, since it may have moved on.
    void ReturnPlayer();
    /// Where ReturnPlayer would put the player's feet.
    std::optional<Vector2> SafeFooting() const;

    void OnCreate() override;
    void OnBegin() override;
    void OnFixedTick() override;

    static void Describe(Type<LevelManager>& type);

protected:
    /// Before the first frame: gathers players, rooms and checkpoints, and makes the first checkpoint current. The
    /// player is spawned afterwards.
    virtual void Initialization();

    /// Runs when the player has died: costs a life, and ends the game or respawns the player after the delay.
    virtual Routine RespawnRoutine();

private:
    void OnPlayerSpawned();
    void TrackRoom();
    Ref<Room> RoomAt(Vector2 point) const;
    void ChangeRoom(const Ref<Room>& room);
    void ShareGroundWith(Character& player) const;
    bool HasFallenOut(const Character& player) const;
    void NoteFooting(const Character& player);
    bool IsSafeFooting(const Character& player) const;

    struct Footing
    {
        Vector2 Feet;
        int Facing = 1;
    };

    std::vector<Ref<Character>> players;
    std::vector<Ref<Checkpoint>> checkpoints;
    std::vector<Ref<Room>> rooms;
    /// What hurts, and so may make ground unsafe; monsters are left out when it is looked at.
    struct Hazard
    {
        Ref<DamageOnTouch> Damage;
        Ref<Collider2D> Area;
    };
    std::vector<Hazard> hazards;
    Ref<Room> currentRoom;
    Rect originalBounds;
    std::optional<Footing> safeFooting;
    bool returning = false;
    bool hasLeftCurrentCheckpoint = false;
};

} // namespace Kits
