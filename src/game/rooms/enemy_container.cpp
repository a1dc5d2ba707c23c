#include "game/rooms/enemy_container.hpp"

#include "engine/engine.hpp"
#include "game/rooms/enemy_spawner.hpp"

#include <algorithm>

namespace Verdalis
{

void EnemyContainer::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    enemySpawners = GetComponentsInChildren<EnemySpawner>();
}

int EnemyContainer::GetEnemyCount() const
{
    return static_cast<int>(std::ranges::count_if(enemySpawners, &EnemySpawner::IsEnemyLive));
}

void EnemyContainer::InitializeEnemies()
{
    for (const Ref<EnemySpawner>& spawner : enemySpawners)
    {
        spawner->DestroyChild();
        spawner->SpawnChild();
    }
}

void EnemyContainer::DestroyEnemies()
{
    for (const Ref<EnemySpawner>& spawner : enemySpawners)
        spawner->DestroyChild();
}

} // namespace Verdalis
