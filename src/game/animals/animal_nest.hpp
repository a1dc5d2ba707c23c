// The home of one species. It takes an egg of that species once its room has no litter and no live monster; filling
// the first nest opens the gate, and filling the last one ends the game.
#pragma once

#include "game/animals/animal_type.hpp"
#include "game/rooms/base_interactable.hpp"
#include "kits/tools/feedback.hpp"

namespace Vessa
{
class Image;
class SpriteRenderer;
} // namespace Vessa

namespace Kits
{
class InventoryInputManager;
}

namespace Verdalis
{

class AnimalDataManager;
class AnimalPrefabManager;
class EnemyContainer;
class WasteContainer;

struct AnimalNestData
{
    static constexpr int FirstNestID = -1;

    int NestID = 0;
    int NumberOfAnimals = 2;
    AnimalType SupportedAnimalType = AnimalType::Alpaca;
    /// No scene sets it.
    bool HasAnimals = false;

    static void Describe(Type<AnimalNestData>& type);
};

class AnimalNest : public BaseInteractable
{
public:
    /// Units to the right of the nest, between which its animals appear.
    static constexpr float MIN_POSITION_VALUE = 0;
    static constexpr float MAX_POSITION_VALUE = 4;
    /// In seconds.
    static constexpr float PROMPT_TIME = 0.5f;
    static constexpr Vector3 INITIAL_SPAWN_POSITION{0, 0.5f, 0};
    static constexpr Color TRANSPARENT_COLOR{0, 0, 0, 0};

    AnimalNestData NestData;
    Feedback Filled;
    Feedback Refused;

    /// Tells whether it took the animal; if not, a topic tells the player why.
    bool TryPlacingAnimal(AnimalType species);
    void InstantiateAnimals();

    // Both also put the animals back on top of the nest.
    void EnableAnimals() { SetAnimalsActive(true); }
    void DisableAnimals() { SetAnimalsActive(false); }

    /// Opens or closes the inventory, from which an egg is used.
    void Interact() override;

    void OnCreate() override;
    void OnBegin() override;
    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;

    static void Describe(Type<AnimalNest>& type);

private:
    /// A container that is missing counts as empty.
    void CountWhatIsLeft();
    void ShowRefusal();
    void SetAnimalsActive(bool active);

    Ref<AnimalDataManager> animalDataManager;
    Ref<AnimalPrefabManager> animalPrefabManager;
    Ref<SceneObject> spawnedAnimalPrefab;
    Ref<SpriteRenderer> indicatorRenderer;
    Ref<Image> promptImage;

    // Left empty, these are those of the room above it, and the scene's inventory input.
    Ref<WasteContainer> wasteConainer;
    Ref<EnemyContainer> enemyContainer;
    Ref<InventoryInputManager> inventoryManager;

    int wasteCount = 0;
    int enemyCount = 0;
    std::vector<Ref<SceneObject>> liveAnimals;
};

} // namespace Verdalis
