/*
 * Ties the inherited Play to the Entered event of the parent Room, which must exist.
 */
#include "game/world/room_music.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/level/room.hpp"

namespace Verdalis
{

void RoomMusic::OnCreate()
{
    GetComponentInParent<Room>()->Entered.Add(*this, [this] { Play(); });
}

void RoomMusic::Describe(Type<RoomMusic>& type)
{
    type.Base<BackgroundMusic>();
}

} // namespace Verdalis
