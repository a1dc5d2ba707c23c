/*
 * Counts down health and announces each outcome through a feedback and an event. Damage is refused
 * by the dead and during the safe steps, and hands over to Kill when it would use up what is left;
 * Kill itself ignores safety.
 */
#include "kits/platformer/combat/health.hpp"

#include "engine/engine.hpp"

namespace Kits
{
namespace
{

constexpr ExecutionOrder HealthOrder{-100};

} // namespace

void Health::OnCreate()
{
    CurrentHealth = InitialHealth > 0 ? InitialHealth : MaximumHealth;
}

bool Health::IsSafe() const
{
    return GetClock().FixedStepCount() < safeUntilStep;
}

bool Health::Damage(int amount, Vector2 knockback)
{
    if (dead || amount <= 0 || IsSafe())
        return false;

    // A fatal hit plays Death and raises Died, but neither plays Hurt nor raises Hit.
    if (amount >= CurrentHealth)
    {
        Kill();
        return true;
    }
    CurrentHealth -= amount;
    BecomeSafe();
    Hurt.Play(*this);
    Hit.Raise(knockback);
    return true;
}

void Health::Kill()
{
    // The flag is set before anyone is told, so a listener that kills again changes nothing and
    // Died is raised once for each death.
    if (std::exchange(dead, true))
        return;
    CurrentHealth = 0;
    Death.Play(*this);
    Died.Raise();
}

void Health::Revive()
{
    dead = false;
    CurrentHealth = MaximumHealth;
    BecomeSafe();
}

void Health::BecomeSafe()
{
    // If SafeTime is worth 30 steps, a hit in step 100 protects through step 129, and step 130 can
    // hurt again.
    safeUntilStep = GetClock().FixedStepCount() + std::llround(SafeTime / Clock::FixedStep);
}

void Health::Describe(Type<Health>& type)
{
    type.Base<Component>()
        .Attribute(HealthOrder)
        .Field("MaximumHealth", &Health::MaximumHealth)
        .Field("InitialHealth", &Health::InitialHealth)
        .Field("SafeTime", &Health::SafeTime)
        .Field("Hurt", &Health::Hurt)
        .Field("Death", &Health::Death);
}

} // namespace Kits
