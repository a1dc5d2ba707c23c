// Loads the template of each species. It is created before the nests, which ask for theirs at their creation.
#pragma once

#include "game/animals/animal_type.hpp"
#include "kernel/components/core_base_behaviour.hpp"

#include <array>
#include <map>

namespace Verdalis
{

class AnimalPrefabManager : public CoreBaseBehaviour
{
public:
    /// By the value of the species.
    static constexpr std::array<std::string_view, AnimalTypeCount> ANIMAL_PREFAB_NAMES = {
        "Alpaca", "Boar", "Bull", "Bunny", "Duck2", "Goat", "Guineapig2", "Persian2"};

    /// Empty, with an error in the log, when there is none.
    Ref<SceneObject> GetAnimalPrefabOfType(AnimalType species) const;

    void OnCreate() override;

    static void Describe(Type<AnimalPrefabManager>& type);

private:
    std::map<AnimalType, Ref<SceneObject>> animalPrefabs;
};

} // namespace Verdalis
