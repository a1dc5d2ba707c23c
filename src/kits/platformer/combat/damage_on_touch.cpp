/*
 * Looks in each fixed step for bodies that overlap its collider, and strikes those that it has not
 * yet struck during this touch. The list of struck healths carries that memory from step to step:
 * it is first cleared of those who have left, then the rest are tried. Strike chooses between
 * killing, sending back and plain damage with a knock-back, and its answer decides who enters the
 * list.
 */
#include "kits/platformer/combat/damage_on_touch.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics_2d.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/characters/character_brain.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/level_manager.hpp"

#include <algorithm>

namespace Kits
{

void DamageOnTouch::OnCreate()
{
    area = GetComponent<Collider2D>();
    owner = GetComponent<Character>();
    if (!area)
        Log::Error("\"" + GetObject().Path() + "\" has no collider to do its damage with");
}

// It looks in every step rather than wait for contacts, so that a touch that began in a moment of safety still costs
// its hit once the safety is over.
void DamageOnTouch::OnFixedTick()
{
    // While it is switched off or its owner rests, all touches are forgotten, so a victim still
    // inside is struck afresh afterwards.
    if (!area || !area->Enabled() || (owner && owner->IsResting()))
    {
        struck.clear();
        return;
    }
    std::vector<Ref<Collider2D>> touching;
    // The world box gives only a rough choice; the collider's own overlap test, against the
    // victim's shrunken box, decides.
    for (const Ref<Collider2D>& victim : GetWorld().Get<Physics2D>().OverlapBox(area->WorldBox(), TargetLayers))
    {
        if (victim && &victim->GetObject() != &GetObject() && area->Overlaps(Grown(victim->WorldBox(), -Mercy)))
            touching.push_back(victim);
    }
    // This comes before the strikes, so that one who left and has come back can be hurt again.
    // Victims are compared by their Health, not by their collider.
    std::erase_if(struck,
                  [&](const Ref<Health>& health)
                  {
                      return std::ranges::none_of(touching, [&](const Ref<Collider2D>& victim)
                                                  { return victim->GetComponent<Health>() == health; });
                  });
    for (const Ref<Collider2D>& victim : touching)
    {
        const Ref<Health> health = victim->GetComponent<Health>();
        // Strike has effects, so it is asked last. A refusal keeps the victim off the list, and
        // the next step tries again.
        if (!health || std::ranges::find(struck, health) != struck.end() || !Strike(*victim))
            continue;
        struck.push_back(health);
        if (const Ref<CharacterBrain> brain = GetComponent<CharacterBrain>(); brain && !SendsBack)
            brain->Struck(victim);
    }
}

bool DamageOnTouch::Strike(const Collider2D& victim)
{
    const Ref<Health> health = victim.GetComponent<Health>();
    if (!health || health->IsDead())
        return false;

    // The side is judged by the centres: a victim at x 3 and an area at x 5 give -1, so a
    // knock-back of 5.5 becomes -5.5. Equal centres push to the right.
    const float away = victim.WorldBox().Center().x < area->WorldBox().Center().x ? -1 : 1;
    // Lethal wins over SendsBack when both are set.
    if (Lethal)
        health->Kill();
    else if (SendsBack)
        return SendBack(victim, *health);
    else if (!health->Damage(Damage, {Knockback.x * away, Knockback.y}))
        return false;
    Touched.Play(victim);
    return true;
}

bool DamageOnTouch::SendBack(const Collider2D& victim, Health& health) const
{
    const Ref<LevelManager> level = LevelManager::Instance(GetWorld());
    // Without a level manager nobody can be put back, so a player then counts like any other
    // victim.
    const bool isPlayer = level && Character::PlayerOf(victim);
    // Damage is called first, so it is tried on the player too; its refusal does not spare him the
    // way back.
    if (!health.Damage(Damage) && !isPlayer)
        return false;
    // Where it was touched, and not where the player is put.
    Touched.Play(victim);
    // A player whom this hit has killed is not put back from here.
    if (isPlayer && !health.IsDead())
        level->ReturnPlayer();
    return true;
}

void DamageOnTouch::Describe(Type<DamageOnTouch>& type)
{
    type.Base<Component>()
        .Field("Damage", &DamageOnTouch::Damage)
        .Field("Lethal", &DamageOnTouch::Lethal)
        .Field("SendsBack", &DamageOnTouch::SendsBack)
        .Field("Knockback", &DamageOnTouch::Knockback)
        .Field("TargetLayers", &DamageOnTouch::TargetLayers)
        .Field("Mercy", &DamageOnTouch::Mercy)
        .Field("Touched", &DamageOnTouch::Touched);
}

} // namespace Kits
