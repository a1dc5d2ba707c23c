// Lets a character carry a weapon, and fire it for as long as it wants to shoot.
#pragma once

#include "kits/platformer/characters/character_ability.hpp"
#include "kits/platformer/combat/projectile_weapon.hpp"

namespace Kits
{

class CharacterHandleWeapon : public CharacterAbility
{
public:
    /// A template, taken up before the first frame unless another has been by then.
    Ref<ProjectileWeapon> InitialWeapon;

    /// Replaces the weapon with a copy of that template; an empty one leaves the character unarmed.
    void ChangeWeapon(const Ref<ProjectileWeapon>& weaponTemplate, std::string id);

    Ref<ProjectileWeapon> CurrentWeapon() const { return weapon; }
    const std::string& WeaponId() const { return weaponId; }

    void OnBegin() override;
    void Act(const Character& character, const CharacterIntent& intent) override;

    static void Describe(Type<CharacterHandleWeapon>& type);

private:
    Ref<ProjectileWeapon> weapon;
    std::string weaponId;
    /// Seconds for which a press during the cooldown is still remembered.
    float wishLeft = 0;
};

} // namespace Kits
