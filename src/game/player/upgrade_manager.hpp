// The way by which upgrades and shop items reach the player.
#pragma once

#include "game/rooms/waste_type.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class PlayerController;

class UpgradeManager : public CoreBaseBehaviour
{
public:
    /// The health that each level adds.
    static constexpr int HEALTH_UPGRADE_VALUE = 10;
    static constexpr int MAX_HEALTH_LEVEL = 5;
    static constexpr int MAX_DAMAGE_LEVEL = 5;
    /// With the damage level appended, the name of a gun's template.
    static constexpr std::string_view GUN_OBJECT_NAME = "VerdalisGun";

    void BindPlayer(PlayerController& player);

    void UnlockWasteCollection(WasteType kind);
    void UnlockGun();
    void UnlockDoubleJump();
    void UnlockWasteCollector();
    void UpgradeMaxHP();
    void UpgradeDamage();

private:
    Ref<PlayerController> playerController;
};

} // namespace Verdalis
