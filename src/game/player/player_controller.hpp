// On the player: keeps the player's record and the character's abilities in step, upgrade by upgrade.
#pragma once

#include "game/player/player_data.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Kits
{
class CharacterHandleWeapon;
class CharacterJump;
class Health;
} // namespace Kits

namespace Verdalis
{

class HUDManager;
class InventoryManager;
class PlayerAnimalInteractController;
class PlayerDataManager;
class PlayerInteractableController;
class PlayerWasteCollectController;
class PlayerWeaponController;
class UpgradeManager;

class PlayerController : public CoreBaseBehaviour
{
public:
    /// The player store fills it at the player's creation.
    Verdalis::PlayerData PlayerData;

    void UnlockWasteCollection(WasteType kind);
    /// It fires at the damage level reached so far.
    void UnlockGun();
    void UnlockWasteCollector();
    void UnlockDoubleJump();

    /// At the highest level these do nothing. The first also fills the health.
    void UpgradeMaxHP();
    void UpgradeDamage();

    void SetCurrentDamage(int level);
    /// For a player at level 1: raises the maximum to that level, and leaves the health as it is.
    void SetCurrentMaxHP(int level);
    void SetCurrentHP(int hp);
    int GetCurrentHP() const;
    int GetMaxHP() const;

    void OnCreate() override;
    void OnBegin() override;

    static void Describe(Type<PlayerController>& type);

private:
    void RecordWasteType(WasteType kind);
    void EquipWeapon();

    Ref<PlayerDataManager> dataManager;
    Ref<UpgradeManager> upgradeManager;
    Ref<InventoryManager> inventoryManager;
    Ref<HUDManager> hudManager;

    Ref<PlayerWasteCollectController> playerWasteCollectController;
    Ref<PlayerWeaponController> playerWeaponController;
    Ref<PlayerAnimalInteractController> playerAnimalInteractController;
    Ref<PlayerInteractableController> playerInteractableController;
    Ref<Health> characterHealth;
    Ref<CharacterJump> characterJump;
    Ref<CharacterHandleWeapon> characterWeapon;
};

} // namespace Verdalis
