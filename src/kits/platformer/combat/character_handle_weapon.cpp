/*
 * Holds one weapon copied from a template and asks it to fire while a short-lived wish to shoot
 * lasts. Act renews that wish or lets it run down, and the weapon itself decides whether its
 * cooldown is over.
 */
#include "kits/platformer/combat/character_handle_weapon.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/characters/character.hpp"

namespace Kits
{
namespace
{

constexpr float WishSeconds = 0.1f;

} // namespace

void CharacterHandleWeapon::OnBegin()
{
    if (!weapon && InitialWeapon)
        ChangeWeapon(InitialWeapon, InitialWeapon->Name());
}

void CharacterHandleWeapon::ChangeWeapon(const Ref<ProjectileWeapon>& weaponTemplate, std::string id)
{
    if (weapon)
        weapon->GetObject().Destroy();
    weapon = weaponTemplate ? GetWorld().Scenes().Instantiate(*weaponTemplate, &GetObject()) : nullptr;
    weaponId = std::move(id);
}

void CharacterHandleWeapon::Act(const Character& character, const CharacterIntent& intent)
{
    // With 0.06 seconds of cooldown left, a tap still fires, since its wish lasts 0.1.
    wishLeft = intent.Shoot ? WishSeconds : wishLeft - GetClock().DeltaTime();
    // Fire is asked last, because a shot starts the cooldown; a refusal leaves the wish alive.
    if (wishLeft > 0 && weapon && character.State().StunLeft == 0 && weapon->Fire(character))
        wishLeft = 0;
}

void CharacterHandleWeapon::Describe(Type<CharacterHandleWeapon>& type)
{
    type.Base<CharacterAbility>().Field("InitialWeapon", &CharacterHandleWeapon::InitialWeapon);
}

} // namespace Kits
