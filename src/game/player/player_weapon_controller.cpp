/*
 * Withholds the weapon ability from creation on; EquipGun later permits it and shows the gun
 * object.
 */
#include "game/player/player_weapon_controller.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/combat/character_handle_weapon.hpp"

namespace Verdalis
{

void PlayerWeaponController::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    weaponHandle = GetComponent<CharacterHandleWeapon>();
    // The handle is used at once and unchecked, so a CharacterHandleWeapon has to sit on the same
    // object.
    weaponHandle->PermitAbility(false);
}

void PlayerWeaponController::EquipGun()
{
    weaponHandle->PermitAbility(true);
    gun->SetActive(true);
}

void PlayerWeaponController::Describe(Type<PlayerWeaponController>& type)
{
    type.Base<CoreBaseBehaviour>().Field("gun", &PlayerWeaponController::gun, NonPublic{});
}

} // namespace Verdalis
