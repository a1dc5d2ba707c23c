/*
 * Remembers from the contact hooks whether the player is in the trigger, and on each fixed tick
 * sends the platform off if it is not at this landing. Authorizing it also ends the call: the next
 * tick finds it authorized and returns, so the sound and the lever do not repeat.
 */
#include "kits/platformer/level/platform_call.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/level/moving_platform.hpp"

namespace Kits
{

void PlatformCall::OnContactEnter(Collider2D& other)
{
    if (Character::PlayerOf(other))
        playerWaits = true;
}

void PlatformCall::OnContactExit(Collider2D& other)
{
    if (Character::PlayerOf(other))
        playerWaits = false;
}

void PlatformCall::OnFixedTick()
{
    // The object's own position picks the end that counts as this landing, so it has to lie nearer
    // to that end than to the other.
    if (!playerWaits || !Platform || Platform->IsAuthorized() || Platform->IsAtEndNear(GetTransform().Position().XY()))
        return;
    Called.Play(*this);
    // The lever is thrown the other way, so that whoever waits sees that it has called.
    if (const Ref<SpriteRenderer> lever = GetComponent<SpriteRenderer>())
        lever->FlipX = !lever->FlipX;
    Platform->AuthorizeMovement();
}

void PlatformCall::Describe(Type<PlatformCall>& type)
{
    type.Base<Component>().Field("Platform", &PlatformCall::Platform).Field("Called", &PlatformCall::Called);
}

} // namespace Kits
