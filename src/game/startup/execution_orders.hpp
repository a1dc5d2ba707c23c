// The order in which the game scene comes to life. All of it lies after the kit's game manager and before its level
// manager; what is not named here has the order 0.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Verdalis::ExecutionOrders
{

/// Wipes a save that is not complete, before anything reads it.
inline constexpr ExecutionOrder Coordinator{-700};
/// A chest that is restored asks whether its upgrade has been collected.
inline constexpr ExecutionOrder UpgradeStore{-510};
/// The save is installed before any room restores itself, and before the gate looks at the first nest.
inline constexpr ExecutionOrder Stores{-500};
/// The saved player is replayed on abilities, an inventory and a HUD that all exist.
inline constexpr ExecutionOrder Player{100};

} // namespace Verdalis::ExecutionOrders
