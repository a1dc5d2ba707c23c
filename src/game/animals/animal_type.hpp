// The eight species that are to be brought back to their nests.
#pragma once

#include "engine/core/type_fwd.hpp"
#include "game/verdalis.hpp"

#include <string_view>

namespace Verdalis
{

enum class AnimalType
{
    Alpaca = 0,
    Boar = 1,
    Bull = 2,
    Bunny = 3,
    Duck = 4,
    Goat = 5,
    Guineapig = 6,
    Cat = 7,
};

inline constexpr int AnimalTypeCount = 8;

void Describe(Type<AnimalType>& type);

} // namespace Verdalis
