/*
 * Carries upgrades out on the player: each is written to PlayerData and then applied to the
 * component concerned, such as the jump, the health or the weapon. The Upgrade methods go up one
 * level and stop at the maximum, while the SetCurrent methods take the value they are given.
 * Upgrades that are found or bought arrive through the UpgradeManager, to which the controller
 * binds itself at creation, before the data manager initializes it. Level, weapon and record have
 * to change together, so outside code should use these methods rather than write to PlayerData.
 */
#include "game/player/player_controller.hpp"

#include "engine/engine.hpp"
#include "game/animals/player_animal_interact_controller.hpp"
#include "game/hud/hud_manager.hpp"
#include "game/player/inventory_manager.hpp"
#include "game/player/player_weapon_controller.hpp"
#include "game/player/upgrade_manager.hpp"
#include "game/rooms/player_interactable_controller.hpp"
#include "game/rooms/player_waste_collect_controller.hpp"
#include "game/saves/player_data_manager.hpp"
#include "game/startup/execution_orders.hpp"
#include "game/startup/paths.hpp"
#include "kits/platformer/characters/character_jump.hpp"
#include "kits/platformer/combat/character_handle_weapon.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/combat/projectile_weapon.hpp"

#include <algorithm>

namespace Verdalis
{
namespace
{

/// Seconds after the first frame.
constexpr float InventoryDelay = 0.1f;

} // namespace

void PlayerController::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    // The upgrade manager forwards its calls through this reference, so the binding has to precede
    // the first upgrade.
    upgradeManager->BindPlayer(*this);
    dataManager->InitializePlayer(*this);
}

void PlayerController::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    // PET is collected from the start, without an upgrade. Only the record is touched here, and a
    // record that already holds PET stays as it is.
    RecordWasteType(WasteType::PET);
    WaitFor(InventoryDelay).Then([this] { inventoryManager->EnableInventory(); });
}

void PlayerController::RecordWasteType(WasteType kind)
{
    // Keeps each kind once. Unlocking a kind again changes neither the list nor its order.
    if (std::ranges::count(PlayerData.UnlockedWasteTypes, kind) == 0)
        PlayerData.UnlockedWasteTypes.push_back(kind);
}

// The collect controller is told even if the kind was already on record, so the call can also
// apply a kind that has only been recorded.
void PlayerController::UnlockWasteCollection(WasteType kind)
{
    RecordWasteType(kind);
    playerWasteCollectController->UnlockWasteCollection(kind);
}

void PlayerController::UnlockGun()
{
    PlayerData.UnlockedGun = true;
    playerWeaponController->EquipGun();
    // Damage may have been bought, and the game continued, before the gun was found.
    EquipWeapon();
}

void PlayerController::UnlockWasteCollector()
{
    PlayerData.UnlockedWasteCollector = true;
    playerWasteCollectController->UnlockCollectUpgrade();
}

void PlayerController::UnlockDoubleJump()
{
    PlayerData.UnlockedDoubleJump = true;
    // Assigned, not added: unlocking twice still gives two jumps.
    characterJump->NumberOfJumps = 2;
}

// Raises the maximum by one step and fills the health. At level 2 with 35 of 60 health, the result
// is level 3 with 70 of 70. At MAX_HEALTH_LEVEL it returns before any change, so there is no
// refill either.
void PlayerController::UpgradeMaxHP()
{
    if (PlayerData.MaxHPLevel >= UpgradeManager::MAX_HEALTH_LEVEL)
        return;
    ++PlayerData.MaxHPLevel;
    characterHealth->MaximumHealth += UpgradeManager::HEALTH_UPGRADE_VALUE;
    characterHealth->CurrentHealth = characterHealth->MaximumHealth;
    hudManager->UpdatePlayerMaxHP(*characterHealth);
}

// Level 4 becomes 5. At 5 nothing is called, and record and weapon stay as they are.
void PlayerController::UpgradeDamage()
{
    if (PlayerData.DamageLevel < UpgradeManager::MAX_DAMAGE_LEVEL)
        SetCurrentDamage(PlayerData.DamageLevel + 1);
}

// The record is written first because EquipWeapon reads the level from it. The level is not
// compared with MAX_DAMAGE_LEVEL here; UpgradeDamage does that before it calls.
void PlayerController::SetCurrentDamage(int level)
{
    PlayerData.DamageLevel = level;
    EquipWeapon();
}

// Brings the weapon in line with the recorded damage level. The level as text doubles as the
// weapon's id, so a repeated call at the same level returns early instead of changing the weapon
// again.
void PlayerController::EquipWeapon()
{
    const std::string level = std::to_string(PlayerData.DamageLevel);
    if (characterWeapon->WeaponId() == level)
        return;
    // At level 3 this is Paths::WEAPONS followed by "VerdalisGun3". If no such template loads, the
    // character keeps its present weapon and the path is logged.
    const std::string path = std::string(Paths::WEAPONS).append(UpgradeManager::GUN_OBJECT_NAME).append(level);
    if (const Ref<SceneObject> gun = GetWorld().Scenes().LoadTemplate(path))
        characterWeapon->ChangeWeapon(gun->GetComponent<ProjectileWeapon>(), level);
    else
        Log::Error("There is no gun \"" + path + "\"");
}

void PlayerController::SetCurrentMaxHP(int level)
{
    PlayerData.MaxHPLevel = level;
    // Level 1 is the base and adds nothing, so the count starts there: level 4 makes three passes
    // and adds 30. The steps go on top of the present maximum, so a second call would add them
    // again. At level 1 there is no pass and the HUD is not called.
    for (int reached = 1; reached < level; ++reached)
    {
        characterHealth->MaximumHealth += UpgradeManager::HEALTH_UPGRADE_VALUE;
        hudManager->UpdatePlayerMaxHP(*characterHealth);
    }
}

// Sets the starting health along with the current one, so that the two agree. The value is not
// limited to the maximum here.
void PlayerController::SetCurrentHP(int hp)
{
    characterHealth->CurrentHealth = hp;
    characterHealth->InitialHealth = hp;
}

int PlayerController::GetCurrentHP() const
{
    return characterHealth->CurrentHealth;
}

int PlayerController::GetMaxHP() const
{
    return characterHealth->MaximumHealth;
}

void PlayerController::Describe(Type<PlayerController>& type)
{
    using Self = PlayerController;
    // The managers are injected and the parts of the character are bound; the methods above use
    // them without a null check. PlayerData is not among these fields, since it is filled at the
    // player's creation.
    type.Base<CoreBaseBehaviour>()
        .Attribute(ExecutionOrders::Player)
        .Field("dataManager", &Self::dataManager, InjectAttribute{}, NonPublic{})
        .Field("upgradeManager", &Self::upgradeManager, InjectAttribute{}, NonPublic{})
        .Field("inventoryManager", &Self::inventoryManager, InjectAttribute{}, NonPublic{})
        .Field("hudManager", &Self::hudManager, InjectAttribute{}, NonPublic{})
        .Field("playerWasteCollectController", &Self::playerWasteCollectController, BindAttribute{}, NonPublic{})
        .Field("playerWeaponController", &Self::playerWeaponController, BindAttribute{}, NonPublic{})
        .Field("playerAnimalInteractController", &Self::playerAnimalInteractController, BindAttribute{}, NonPublic{})
        .Field("playerInteractableController", &Self::playerInteractableController, BindAttribute{}, NonPublic{})
        .Field("characterHealth", &Self::characterHealth, BindAttribute{}, NonPublic{})
        .Field("characterJump", &Self::characterJump, BindAttribute{}, NonPublic{})
        .Field("characterWeapon", &Self::characterWeapon, BindAttribute{}, NonPublic{});
}

} // namespace Verdalis
