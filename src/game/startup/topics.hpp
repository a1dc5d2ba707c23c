// The game's messages on the topic bus. Those that carry an argument say which.
#pragma once

#include <string_view>

namespace Verdalis::Topics
{

namespace HUD
{
/// The WasteType in which the shop item is priced.
inline constexpr std::string_view NOT_ENOUGH_MONEY = "not-enough-money";
inline constexpr std::string_view UPDATE_HUD = "update-hud";
/// The WasteType for which the player has no container yet.
inline constexpr std::string_view NOT_UNLOCKED = "not-unlocked";
inline constexpr std::string_view WRONG_ANIMAL = "wrong-animal";
/// An int: the pieces of litter left in the nest's room.
inline constexpr std::string_view AREA_NOT_CLEAN = "area-not-clean";
/// An int: the monsters alive in the nest's room.
inline constexpr std::string_view AREA_NOT_SAFE = "area-not-safe";
inline constexpr std::string_view AREA_CLEAN = "area-clean";
inline constexpr std::string_view AREA_SAFE = "area-safe";
inline constexpr std::string_view GAME_SAVE = "game-save";
/// The WasteType whose container has been found.
inline constexpr std::string_view UNLOCKED_CONTAINER = "unlocked-container";
inline constexpr std::string_view ANIMAL_PLACED = "animal-placed";
} // namespace HUD

namespace GameFlow
{
/// Every nest has its animals.
inline constexpr std::string_view GAME_END = "game-end";
/// The first room's nest has its animals.
inline constexpr std::string_view ROOM_ZERO_COMPLETE = "room-zero";
} // namespace GameFlow

} // namespace Verdalis::Topics
