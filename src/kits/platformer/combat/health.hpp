// What a character can take before it dies, and its moment of safety after each hit.
#pragma once

#include "engine/core/event.hpp"
#include "kits/tools/feedback.hpp"

namespace Kits
{

class Health : public Component
{
public:
    int MaximumHealth = 10;
    /// What it has at its creation, which comes before that of ordinary components; 0 stands for the maximum.
    int InitialHealth = 0;
    int CurrentHealth = 0;
    /// Seconds after a hit, and after coming back to life, in which it takes no damage.
    float SafeTime = 0;
    Feedback Hurt;
    Feedback Death;

    /// Raised for a hit that it survives, with the velocity of the knock-back.
    Event<Vector2> Hit;
    Event<> Died;

    bool IsDead() const { return dead; }
    bool IsSafe() const;

    /// Tells whether it took the damage.
    bool Damage(int amount, Vector2 knockback = {});
    /// Safe or not.
    void Kill();
    /// With full health.
    void Revive();

    void OnCreate() override;

    static void Describe(Type<Health>& type);

private:
    void BecomeSafe();

    bool dead = false;
    std::int64_t safeUntilStep = 0;
};

} // namespace Kits
