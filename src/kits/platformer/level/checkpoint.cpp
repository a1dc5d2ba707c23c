/*
 * Puts the player down at this place and reports a touch of its trigger to the level manager,
 * which keeps the current checkpoint and calls back to have its state shown.
 */
#include "kits/platformer/level/checkpoint.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/animator.hpp"
#include "kits/platformer/level/level_manager.hpp"

namespace Kits
{

void Checkpoint::SpawnPlayer(Character& player) const
{
    // Asked before the respawn, which may change the answer; a living player put here at the
    // level's start gets no feedback.
    const bool wasDead = player.IsDead();
    player.RespawnAt(GetTransform().Position().XY(), FacesLeft ? -1 : 1);
    if (wasDead)
        Respawned.Play(player);
}

void Checkpoint::Play(std::string_view state) const
{
    if (const Ref<Animator> animator = GetComponentInChildren<Animator>(); animator && animator->HasState(state))
        animator->Play(state);
}

void Checkpoint::OnContactEnter(Collider2D& other)
{
    if (!Character::PlayerOf(other))
        return;
    const Ref<LevelManager> level = LevelManager::Instance(GetWorld());
    // SetCurrentCheckpoint clears the flag, so further contacts are ignored until the player has
    // gone away.
    if (!level || (level->CurrentCheckpoint == this && !level->HasLeftCurrentCheckpoint()))
        return;
    Reached.Play(*this);
    level->SetCurrentCheckpoint(*this);
}

void Checkpoint::Describe(Type<Checkpoint>& type)
{
    type.Base<Component>()
        .Field("Order", &Checkpoint::Order)
        .Field("FacesLeft", &Checkpoint::FacesLeft)
        .Field("Reached", &Checkpoint::Reached)
        .Field("Respawned", &Checkpoint::Respawned);
}

} // namespace Kits
