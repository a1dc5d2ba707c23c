// What the kits save in the preferences store, under keys of one prefix so that it can all be removed together.
#pragma once

#include "kits/kits.hpp"

#include <string_view>

namespace Vessa
{
class World;
}

namespace Kits::SavedData
{

inline constexpr std::string_view KeyPrefix = "Kits.";

void DeleteAll(World& world);

} // namespace Kits::SavedData
