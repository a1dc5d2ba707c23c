// Hurts whatever has a Health and whose body touches the collider on its object: a monster's body, thorns, water.
// A touch costs one hit, however long it lasts: a victim is hurt again only after it has got free.
#pragma once

#include "engine/core/layers.hpp"
#include "kits/tools/feedback.hpp"

namespace Kits
{

class Character;
class Health;

class DamageOnTouch : public Component
{
public:
    int Damage = 5;
    /// Kills outright, also in a moment of safety.
    bool Lethal = false;
    /// The player is put back on the ground that he last stood on safely, rather than knocked back, so that he can
    /// neither stand in it nor bounce on it. That also happens in a moment of safety, though then it costs nothing.
    bool SendsBack = false;
    /// Units a second: away from this object, and upwards. Not for what sends back.
    Vector2 Knockback{5.5f, 7};
    LayerMask TargetLayers = LayerMask::Of({Layers::Player});
    /// The victim's box counts as this much smaller all round, so that a graze is a miss.
    float Mercy = 0.08f;
    /// Played at the victim, such as a splash.
    Feedback Touched;

    void OnCreate() override;
    void OnFixedTick() override;

    static void Describe(Type<DamageOnTouch>& type);

private:
    /// Tells whether it hurt.
    bool Strike(const Collider2D& victim);
    bool SendBack(const Collider2D& victim, Health& health) const;

    Ref<Collider2D> area;
    Ref<Character> owner;
    /// Those that it has hurt and that have not left it since.
    std::vector<Ref<Health>> struck;
};

} // namespace Kits
