// The bridge between the device's events and the world's Input.
#pragma once

#include <functional>

union SDL_Event;

namespace Vessa
{

class World;

/// Call once a frame, before the world is stepped. Posts what the player has done to the world's Input, and makes the
/// cursor and the screen saver follow it. `observe` sees every event as well. False when the player asks to quit.
bool PumpEvents(World& world, const std::function<void(const SDL_Event&)>& observe = {});

} // namespace Vessa
