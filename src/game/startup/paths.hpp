// The folders of the packaged resources from which the game loads templates by name.
#pragma once

#include <string_view>

namespace Verdalis::Paths
{

inline constexpr std::string_view WEAPONS = "Weapons/";
inline constexpr std::string_view ANIMALS = "Animals/";

} // namespace Verdalis::Paths
