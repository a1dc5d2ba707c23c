// The upgrades that are bought.
#pragma once

#include "game/player/base_purchasable.hpp"

namespace Verdalis
{

class MaxHPUpgrade : public BasePurchasable
{
protected:
    void ExceuteItemEffect() override;
};

class WeaponDamageUpgrade : public BasePurchasable
{
protected:
    void ExceuteItemEffect() override;
};

/// The drone.
class WasteCollectorUpgrade : public BasePurchasable
{
protected:
    void ExceuteItemEffect() override;
};

} // namespace Verdalis
