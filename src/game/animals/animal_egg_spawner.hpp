// The place of one egg, and the memory of whether it has been picked up.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class AnimalEggPickup;
class EggDataManager;

struct EggSpawnerData
{
    int EggID = 0;
    bool Picked = false;

    static void Describe(Type<EggSpawnerData>& type);
};

class AnimalEggSpawner : public CoreBaseBehaviour
{
public:
    Ref<AnimalEggPickup> EggPickup;
    EggSpawnerData EggData;

    /// Shows the egg unless it has been picked up.
    void InitializeEgg();

    void OnCreate() override;

    static void Describe(Type<AnimalEggSpawner>& type);

private:
    Ref<EggDataManager> eggDataManager;
};

} // namespace Verdalis
