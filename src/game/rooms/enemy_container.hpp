// The monsters of one room: every spawner below its object.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class EnemySpawner;

class EnemyContainer : public CoreBaseBehaviour
{
public:
    /// The live ones.
    int GetEnemyCount() const;

    /// Gives every spawner a fresh monster.
    void InitializeEnemies();
    void DestroyEnemies();

    void OnCreate() override;

private:
    std::vector<Ref<EnemySpawner>> enemySpawners;
};

} // namespace Verdalis
