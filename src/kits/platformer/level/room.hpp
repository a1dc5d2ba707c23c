// A rectangle of the level to which the camera keeps while the player is in it. Only then is its ground (the tile
// colliders below its object) solid, and only then do the monsters below its object move. The level manager decides
// which room the player is in.
#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Kits
{

class Room : public Component
{
public:
    /// From its object's position.
    Rect Area;

    Event<> Entered;
    Event<> Exited;

    Rect WorldArea() const;
    bool HasPlayer() const { return hasPlayer; }
    std::vector<Ref<Collider2D>> Ground() const;

    /// An override calls these. The old room is exited before the new one is entered, and the first is entered after
    /// the first-frame hooks of all ordinary components.
    virtual void PlayerEntersRoom();
    virtual void PlayerExitsRoom();

    void OnBegin() override;

    static void Describe(Type<Room>& type);

private:
    void SetHasPlayer(bool value);

    bool hasPlayer = false;
};

} // namespace Kits
