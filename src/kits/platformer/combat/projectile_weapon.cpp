#include "kits/platformer/combat/projectile_weapon.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/combat/projectile.hpp"

namespace Kits
{

bool ProjectileWeapon::Fire(const Character& owner)
{
    const std::int64_t step = GetClock().FixedStepCount();
    if (step < readyAtStep || !Shot)
        return false;
    readyAtStep = step + std::llround(Cooldown / Clock::FixedStep);

    const MovementState& state = owner.State();
    const Vector2 chest = state.Position + Vector2{0, Muzzle.y};
    Fired.Play(GetWorld(), chest + Vector2{Muzzle.x * static_cast<float>(state.Facing), 0});

    // It sets out from inside its owner, since the muzzle may be poking through a wall.
    const Ref<Projectile> shot = GetWorld().Scenes().Instantiate(*Shot, Vector3(chest));
    shot->Launch(state.Facing, Damage);
    shot->Advance(Muzzle.x);
    // It is first drawn at the muzzle, not gliding there.
    shot->GetTransform().SetPosition(shot->GetTransform().Position());
    return true;
}

void ProjectileWeapon::Describe(Type<ProjectileWeapon>& type)
{
    type.Base<Component>()
        .Field("Shot", &ProjectileWeapon::Shot)
        .Field("Damage", &ProjectileWeapon::Damage)
        .Field("Cooldown", &ProjectileWeapon::Cooldown)
        .Field("Muzzle", &ProjectileWeapon::Muzzle)
        .Field("Fired", &ProjectileWeapon::Fired);
}

} // namespace Kits
