// The folders of the packaged resources in which the framework expects each kind of asset.
#pragma once

#include <string_view>

namespace Quor::CorePaths
{

inline constexpr std::string_view GENERIC_ICONS_PATH = "Sprites/Icons/";
inline constexpr std::string_view GENERIC_AVATARS_PATH = "Sprites/Avatars/";
inline constexpr std::string_view GENERIC_PREFABS_PATH = "Prefabs/";
inline constexpr std::string_view GENERIC_UI_PREFABS_PATH = "Prefabs/UI/";
inline constexpr std::string_view GENERIC_WORLD_PREFABS_PATH = "Prefabs/World/";
inline constexpr std::string_view GENERIC_SFX_PATH = "Audio/SFX/";
inline constexpr std::string_view GENERIC_SPRITES_PATH = "Sprites/";
inline constexpr std::string_view GENERIC_UI_SPRITES_PATH = "Sprites/UI/";
inline constexpr std::string_view GENERIC_DATA_PATH = "Data/";

} // namespace Quor::CorePaths
