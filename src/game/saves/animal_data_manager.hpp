// Saves which nests hold animals.
#pragma once

#include "game/saves/record_store.hpp"

namespace Verdalis
{

class AnimalNest;

struct AnimalNestPersistentData
{
    /// By the nest's id.
    OrderedMap<int, bool> nestsHaveAnimals;

    static void Describe(Type<AnimalNestPersistentData>& type);
};

class AnimalDataManager : public RecordStore<AnimalNestPersistentData>
{
public:
    AnimalDataManager();

    void TrackAnimalNest(AnimalNest& nest);

    bool HasNests() const { return !animalNests.empty(); }
    /// Also true when there are none.
    bool AllNestsActivated() const;
    bool IsFirstNestFilled() const;

    static void Describe(Type<AnimalDataManager>& type);

private:
    AnimalNestPersistentData Gather() const override;
    void Install(const AnimalNestPersistentData& record) override;
    void Restore() override;
    Ref<AnimalNest> NestWithId(int id) const;

    std::vector<Ref<AnimalNest>> animalNests;
};

} // namespace Verdalis
