// Saves which eggs have been picked up.
#pragma once

#include "game/animals/animal_egg_spawner.hpp"
#include "game/saves/record_store.hpp"

namespace Verdalis
{

struct EggPersistentData
{
    // Whole entries are saved, but loading takes only EggID and Picked from them.
    std::vector<EggSpawnerData> persistentEggData;

    static void Describe(Type<EggPersistentData>& type);
};

class EggDataManager : public RecordStore<EggPersistentData>
{
public:
    EggDataManager();

    // Has to happen before the store's OnBegin, which runs Install and Restore; a spawner tracked
    // later gets neither its saved flag nor InitializeEgg from it.
    void TrackEgg(AnimalEggSpawner& egg) { eggs.emplace_back(egg); }

    static void Describe(Type<EggDataManager>& type);

private:
    EggPersistentData Gather() const override;
    void Install(const EggPersistentData& record) override;
    void Restore() override;

    std::vector<Ref<AnimalEggSpawner>> eggs;
};

} // namespace Verdalis
