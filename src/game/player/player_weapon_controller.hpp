// On the player: forbids shooting, and keeps the gun out of sight, until it has been found.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Kits
{
class CharacterHandleWeapon;
}

namespace Verdalis
{

class PlayerWeaponController : public CoreBaseBehaviour
{
public:
    void EquipGun();

    void OnCreate() override;

    static void Describe(Type<PlayerWeaponController>& type);

private:
    Ref<SceneObject> gun;
    Ref<CharacterHandleWeapon> weaponHandle;
};

} // namespace Verdalis
