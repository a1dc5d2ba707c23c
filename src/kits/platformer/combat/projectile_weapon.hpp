// A gun. It is the root of a template, which CharacterHandleWeapon copies onto its character.
#pragma once

#include "kits/tools/feedback.hpp"

namespace Kits
{

class Character;
class Projectile;

class ProjectileWeapon : public Component
{
public:
    /// A template.
    Ref<Projectile> Shot;
    int Damage = 5;
    /// Seconds between two shots.
    float Cooldown = 0.3f;
    /// From the feet of a character that faces right.
    Vector2 Muzzle{0.44f, 0.35f};
    Feedback Fired;

    /// Does nothing until the cooldown is over; tells whether it fired.
    bool Fire(const Character& owner);

    static void Describe(Type<ProjectileWeapon>& type);

private:
    std::int64_t readyAtStep = 0;
};

} // namespace Kits
