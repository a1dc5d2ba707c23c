// Changes the scene by name, for menus and for the end of a game.
#pragma once

#include "kits/kits.hpp"

#include <string_view>

namespace Vessa
{
class World;
}

namespace Kits::SceneLoader
{

/// Replaces the scenes at the end of this frame. While a load is under way further requests are dropped, so a button
/// that is hit twice loads once. A scene that does not exist is an error in the log, and nothing changes.
void LoadScene(World& world, std::string_view name);

} // namespace Kits::SceneLoader
