/*
 * Fills a map from species to template at creation and answers from it afterwards, so a lookup
 * loads nothing.
 */
#include "game/animals/animal_prefab_manager.hpp"

#include "engine/engine.hpp"
#include "game/startup/execution_orders.hpp"
#include "game/startup/paths.hpp"

namespace Verdalis
{

void AnimalPrefabManager::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    for (std::size_t i = 0; i < ANIMAL_PREFAB_NAMES.size(); ++i)
    {
        // The index doubles as the value of the species, so the names must stay in the order of
        // AnimalType: 4 is Duck, loaded as "Duck2".
        const std::string path = std::string(Paths::ANIMALS).append(ANIMAL_PREFAB_NAMES[i]);
        Log::Guard([&] { animalPrefabs[static_cast<AnimalType>(i)] = GetWorld().Scenes().LoadTemplate(path); });
    }
}

Ref<SceneObject> AnimalPrefabManager::GetAnimalPrefabOfType(AnimalType species) const
{
    // A species without an entry and one with an empty template are treated alike.
    if (const auto found = animalPrefabs.find(species); found != animalPrefabs.end() && found->second)
        return found->second;
    Log::Error("Could not load animal of type: " + Value(species).ToString());
    return nullptr;
}

void AnimalPrefabManager::Describe(Type<AnimalPrefabManager>& type)
{
    type.Base<CoreBaseBehaviour>().Attribute(ExecutionOrders::Stores);
}

} // namespace Verdalis
