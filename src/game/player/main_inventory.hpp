// The player's inventory, which holds the plastic, the eggs and the lost things.
#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/type_fwd.hpp"
#include "game/verdalis.hpp"

#include <string_view>

namespace Vessa
{
class World;
}

namespace Kits
{
class Inventory;
}

namespace Verdalis
{

inline constexpr std::string_view MainInventoryName = "MainInventory";

/// Empty when the scene has none.
Ref<Inventory> FindMainInventory(World& world);

} // namespace Verdalis
