/*
 * Switches a room's tile colliders on and off as the player comes and goes. Both notifications
 * change the colliders before they raise their event, so listeners find the ground in its new
 * state.
 */
#include "kits/platformer/level/room.hpp"

#include "engine/engine.hpp"
#include "engine/physics/tilemap_collider_2d.hpp"

namespace Kits
{

Rect Room::WorldArea() const
{
    return Shifted(Area, GetTransform().Position().XY());
}

std::vector<Ref<Collider2D>> Room::Ground() const
{
    std::vector<Ref<Collider2D>> ground;
    for (const Ref<TilemapCollider2D>& tiles : GetComponentsInChildren<TilemapCollider2D>())
    {
        // Trigger tiles are left out, so they stay as they are whichever room has the player.
        if (!tiles->IsTrigger)
            ground.emplace_back(tiles);
    }
    return ground;
}

void Room::OnBegin()
{
    // Brings colliders that were enabled in the scene into line with the flag, which starts as
    // false.
    SetHasPlayer(hasPlayer);
}

void Room::PlayerEntersRoom()
{
    SetHasPlayer(true);
    Entered.Raise();
}

void Room::PlayerExitsRoom()
{
    SetHasPlayer(false);
    Exited.Raise();
}

void Room::SetHasPlayer(bool value)
{
    hasPlayer = value;
    for (const Ref<Collider2D>& ground : Ground())
        ground->SetEnabled(hasPlayer);
}

void Room::Describe(Type<Room>& type)
{
    type.Base<Component>().Field("Area", &Room::Area);
}

} // namespace Kits
