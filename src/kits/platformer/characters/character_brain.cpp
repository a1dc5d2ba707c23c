/*
 * Remembers one victim at a time and turns him into an area to avoid. Struck starts the memory;
 * KeepOut fixes his resting place and also ends the memory, so it has to be asked repeatedly,
 * while AwayFromVictim only reads it.
 */
#include "kits/platformer/characters/character_brain.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/characters/character.hpp"

namespace Kits
{
namespace
{

/// Units: how far the one it has hurt must move to be fair game again.
constexpr float LeaveDistance = 1.2f;

} // namespace

void CharacterBrain::Struck(Ref<Collider2D> hurt)
{
    victim = std::move(hurt);
    restedAt.reset();
}

std::optional<Rect> CharacterBrain::KeepOut()
{
    if (!victim || !victim->IsActiveAndEnabled())
    {
        victim = nullptr;
        return std::nullopt;
    }
    const Rect box = victim->WorldBox();
    const Ref<Character> character = victim->GetComponent<Character>();
    const bool carried = character && (character->State().StunLeft > 0 || !character->State().Grounded);
    // Fixed once, when he is first found grounded and unstunned; a collider without a Character
    // counts as at rest immediately.
    if (!restedAt && !carried)
        restedAt = box.Center();
    if (restedAt && (box.Center() - *restedAt).Length() > LeaveDistance)
    {
        victim = nullptr;
        return std::nullopt;
    }
    return Grown(box, KeepOutMargin);
}

float CharacterBrain::AwayFromVictim(const Rect& box) const
{
    return victim && victim->WorldBox().Center().x > box.Center().x ? -1.0f : 1.0f;
}

} // namespace Kits
