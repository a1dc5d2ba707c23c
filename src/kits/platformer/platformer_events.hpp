// The kit's event channel, `world.Get<PlatformerEvents>()`. Anyone may raise these, and anyone may listen.
#pragma once

#include "engine/core/event.hpp"
#include "kits/kits.hpp"

namespace Kits
{

struct PlatformerEvents
{
    /// Requests, which the game manager carries out.
    Event<> Pause;
    Event<> Unpause;
    Event<int> SetPoints;

    /// Whether the camera is to follow the player; the level manager carries it out.
    Event<bool> CameraFollow;

    Event<bool> PauseChanged;
    Event<> PlayerDeath;
    Event<> Respawn;
    Event<> GameOver;
};

} // namespace Kits
