// The upgrades that are found.
#pragma once

#include "game/player/base_upgrade.hpp"
#include "game/rooms/waste_type.hpp"

namespace Verdalis
{

class DoubleJumpUpgrade : public BaseUpgrade
{
protected:
    void ExecuteItemEffect() override;
};

class GunUpgrade : public BaseUpgrade
{
protected:
    void ExecuteItemEffect() override;
};

/// A container for one kind of plastic.
class WasteCollectUpgrade : public BaseUpgrade
{
public:
    static void Describe(Type<WasteCollectUpgrade>& type);

protected:
    void ExecuteItemEffect() override;

private:
    WasteType unlocksWasteType = WasteType::PET;
};

} // namespace Verdalis
