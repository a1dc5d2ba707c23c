#include "game/rooms/enemy_spawner.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/characters/flyer_brain.hpp"
#include "kits/platformer/characters/hopper_brain.hpp"
#include "kits/platformer/characters/walker_brain.hpp"

namespace Verdalis
{
namespace
{

template <class Brain>
void SetRange(const Character& monster, float range)
{
    if (const Ref<Brain> brain = monster.GetComponent<Brain>())
        brain->Range = range;
}

} // namespace

bool EnemySpawner::IsEnemyLive() const
{
    return liveEenemy && liveEenemy->IsActiveAndEnabled();
}

void EnemySpawner::SpawnChild()
{
    if (IsEnemyLive())
        return;
    liveEenemy = GetWorld().Scenes().Instantiate(*EnemyPrefab, &GetObject());
    if (!Range)
        return;
    SetRange<WalkerBrain>(*liveEenemy, *Range);
    SetRange<HopperBrain>(*liveEenemy, *Range);
    SetRange<FlyerBrain>(*liveEenemy, *Range);
}

void EnemySpawner::DestroyChild()
{
    if (!IsEnemyLive())
        return;
    // Destruction waits for the end of the frame, and until then it must neither count nor bite.
    liveEenemy->GetObject().SetActive(false);
    liveEenemy->GetObject().Destroy();
}

void EnemySpawner::Describe(Type<EnemySpawner>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Field("EnemyPrefab", &EnemySpawner::EnemyPrefab)
        .Field("Range", &EnemySpawner::Range);
}

} // namespace Verdalis
