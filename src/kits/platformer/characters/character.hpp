// The controller of the player or a monster. In each fixed step its brain says what it wants, its abilities say what
// it can do, and it moves. Its object has its feet at its origin, a BoxCollider2D that is no trigger, and usually a
// Health. Death disables it.
#pragma once

#include "engine/core/event.hpp"
#include "engine/core/layers.hpp"
#include "kits/platformer/movement/movement.hpp"
#include "kits/tools/camera_subject.hpp"
#include "kits/tools/feedback.hpp"

namespace Vessa
{
class BoxCollider2D;
}

namespace Kits
{

class CharacterAbility;
class CharacterBrain;
class Health;
class Room;

class Character : public Component, public CameraSubject
{
public:
    GravityRules Gravity;
    LayerMask GroundLayers = LayerMask::Of({Layers::Ground});
    bool StartsFacingLeft = false;
    /// Seconds without control after a hit.
    float StunTime = 0.25f;
    /// Seconds from a monster's death to the removal of its object.
    float RemovalDelay = 0.5f;
    Feedback Landed;

    /// Raised after each step, and after RespawnAt.
    Event<> Stepped;
    Event<> Respawned;

    /// The player whose body that collider is; empty for any other collider.
    static Ref<Character> PlayerOf(const Collider2D& collider);

    bool IsPlayer() const { return isPlayer; }
    bool IsDead() const;
    /// A monster does nothing while the player is in another room.
    bool IsResting() const;

    const MovementState& State() const { return state; }
    /// As its abilities make them just now.
    MovementRules Rules() const;
    Rect Box() const;

    /// Appends what is solid to it in that area.
    void CollectSolids(const Rect& area, std::vector<Solid>& found) const;

    /// Ground that holds it even while disabled: that of the next rooms, which it reaches before it has entered them.
    void SetNeighbouringGround(std::vector<Ref<Collider2D>> ground) { neighbouringGround = std::move(ground); }

    /// Puts it there at rest, on the ground if that is near. A dead one comes back with full health.
    void RespawnAt(Vector2 feet, int facing);
    /// Puts a live one there as RespawnAt does, and leaves it deaf to its input for a moment, as a hit does.
    void PutBack(Vector2 feet, int facing);

    CameraFocus Focus() const override;

    void OnCreate() override;
    void OnFixedTick() override;

    static void Describe(Type<Character>& type);

private:
    void Move(const MovementInput& input);
    Vector2 KeptOnGround(Vector2 knockback) const;
    void Die();
    Routine RemoveLater();

    MovementState state;
    /// Where the last step left the object; anywhere else, somebody has moved it.
    Vector3 placedAt;
    bool isPlayer = false;
    Ref<BoxCollider2D> body;
    Ref<Health> health;
    Ref<CharacterBrain> brain;
    Ref<Room> home;
    std::vector<Ref<CharacterAbility>> abilities;
    std::vector<Ref<Collider2D>> neighbouringGround;
    std::vector<Solid> nearbySolids;
};

} // namespace Kits
