// What is saved of an upgrade or a shop item. The two share one range of ids.
#pragma once

#include "engine/core/type_fwd.hpp"
#include "game/verdalis.hpp"

namespace Verdalis
{

struct UpgradeData
{
    int UpgradeId = 0;
    bool Collected = false;

    static void Describe(Type<UpgradeData>& type);
};

} // namespace Verdalis
