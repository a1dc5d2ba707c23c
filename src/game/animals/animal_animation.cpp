/*
 * Records the requested action, then finds its registered name for the animator.
 */
#include "game/animals/animal_animation.hpp"

#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/graphics/animator.hpp"

namespace Verdalis
{

void AnimalAnimation::SetAnimation(Verdalis::Acting action)
{
    if (IsDead)
        return;
    // Recorded before the animator is looked at, so Acting() is right even without one.
    SetActing(action);
    for (const auto& known : TypeOf<Verdalis::Acting>().Enumerators())
    {
        if (Animator && known.Number == static_cast<int>(action))
            Animator->Play(ToLower(known.Name));
    }
}

} // namespace Verdalis
