// The six kinds of plastic: what a piece of litter is made of, what a container unlocks and what a price is paid in.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/type_fwd.hpp"
#include "game/verdalis.hpp"

#include <string_view>

namespace Verdalis
{

enum class WasteType
{
    PET = 0,
    HDPE = 1,
    PVC = 2,
    LDPE = 3,
    PP = 4,
    PS = 5,
};

inline constexpr int WasteTypeCount = 6;

void Describe(Type<WasteType>& type);

// A value that is no kind counts as PET.
std::string_view NameOf(WasteType kind);
Color ColorOf(WasteType kind);

} // namespace Verdalis
