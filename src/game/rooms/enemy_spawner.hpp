// The place of one monster.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

#include <optional>

namespace Kits
{
class Character;
}

namespace Verdalis
{

class EnemySpawner : public CoreBaseBehaviour
{
public:
    /// A template.
    Ref<Character> EnemyPrefab;
    /// How far the monster roams to either side, where that is not to be as its template says.
    std::optional<float> Range;

    bool IsEnemyLive() const;

    /// The first does nothing while a monster is live, and the second nothing while none is.
    void SpawnChild();
    void DestroyChild();

    static void Describe(Type<EnemySpawner>& type);

private:
    Ref<Character> liveEenemy;
};

} // namespace Verdalis
