// The tags, scene names, preferences keys and colours that the parts of the game share.
#pragma once

#include "engine/core/color.hpp"
#include "game/verdalis.hpp"

#include <string_view>

namespace Verdalis::Constants
{

namespace Tags
{
inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view WASTE = "Waste";
inline constexpr std::string_view NEST = "Nest";
inline constexpr std::string_view INTERACTABLE = "Interactable";
} // namespace Tags

namespace Scenes
{
inline constexpr std::string_view GAME_SCENE = "GameScene V2";
inline constexpr std::string_view MAIN_MENU_SCENE = "MainMenuScene";
inline constexpr std::string_view CREDITS_SCENE = "CreditsScene";
} // namespace Scenes

namespace Animations
{
/// In seconds.
inline constexpr float PICKUP_DURATION = 0.5f;
} // namespace Animations

/// The keys of the saved game in the preferences store.
namespace PlayerData
{
inline constexpr std::string_view PLAYER_DATA = "PlayerData";
inline constexpr std::string_view NPC_DATA = "NPCData";
inline constexpr std::string_view ANIMAL_DATA = "AnimalData";
inline constexpr std::string_view WORLD_DATA = "WorldData";
inline constexpr std::string_view CHEST_DATA = "ChestData";
inline constexpr std::string_view CHECKPOINT_DATA = "CheckpointData";
inline constexpr std::string_view UPGRADE_DATA = "UpgradeData";
inline constexpr std::string_view EGG_DATA = "EggData";
inline constexpr std::string_view SAVE_EXISTS = "SaveExists";
/// Reserved: the unlocked kinds are part of the player's record.
inline constexpr std::string_view UNLOCKED_WASTE_COLLECTION_TYPES = "UnlockedWasteCollectionTypes";
} // namespace PlayerData

/// One for each kind of plastic.
namespace WasteColors
{
inline constexpr Color PET{1.0f, 0.235f, 0.235f};
inline constexpr Color HDPE{0.788f, 0.58f, 0.8f};
inline constexpr Color PVC{0.8f, 0.694f, 0.243f};
inline constexpr Color PP{0.494f, 0.701f, 0.8f};
inline constexpr Color LDPE{0.431f, 0.784f, 0.094f};
inline constexpr Color PS{0.439f, 0.16f, 0.537f};
} // namespace WasteColors

} // namespace Verdalis::Constants
