/*
 * Decides whether a nest takes an animal and fills it if so. TryPlacingAnimal checks the species,
 * then counts the litter and monsters of the room afresh; a refusal flashes the indicator and
 * publishes the reason, while success goes on to InstantiateAnimals. HasAnimals, set there, turns
 * off the prompt for good, and liveAnimals keeps the new animals so that they can be switched on
 * and off later.
 */
#include "game/animals/animal_nest.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "game/animals/animal_prefab_manager.hpp"
#include "game/rooms/enemy_container.hpp"
#include "game/rooms/prompts.hpp"
#include "game/rooms/waste_container.hpp"
#include "game/saves/animal_data_manager.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/topics.hpp"
#include "kits/inventory/inventory_input_manager.hpp"
#include "kits/platformer/level/room.hpp"

#include <fmt/format.h>

namespace Verdalis
{
namespace
{

/// Seconds in which to watch the animals, before the gate opens or the game ends.
constexpr float CelebrationTime = 2;

} // namespace

// HasAnimals is not among the described fields; it changes in InstantiateAnimals.
void AnimalNestData::Describe(Type<AnimalNestData>& type)
{
    type.Field("NestID", &AnimalNestData::NestID)
        .Field("NumberOfAnimals", &AnimalNestData::NumberOfAnimals)
        .Field("SupportedAnimalType", &AnimalNestData::SupportedAnimalType);
}

void AnimalNest::OnCreate()
{
    BaseInteractable::OnCreate();
    // Asked for once, by the species in NestData; a later change of SupportedAnimalType would not
    // change which animals appear.
    spawnedAnimalPrefab = animalPrefabManager->GetAnimalPrefabOfType(NestData.SupportedAnimalType);
    animalDataManager->TrackAnimalNest(*this);

    const Ref<Room> room = GetComponentInParent<Room>();
    // The search fills just the references that are still empty, so a container assigned
    // beforehand wins over the one in the room.
    if (room && !wasteConainer)
        wasteConainer = room->GetComponentInChildren<WasteContainer>();
    if (room && !enemyContainer)
        enemyContainer = room->GetComponentInChildren<EnemyContainer>();
    if (!inventoryManager)
        inventoryManager = InventoryInputManager::Instance(GetWorld());
}

void AnimalNest::OnBegin()
{
    BaseInteractable::OnBegin();
    // A missing container is logged and play goes on; its count is then 0 and cannot hold up the
    // nest.
    if (!wasteConainer)
        Log::Error("Waste container is null!");
    if (!enemyContainer)
        Log::Error("Enemy container is null!");
    CountWhatIsLeft();
}

void AnimalNest::CountWhatIsLeft()
{
    wasteCount = wasteConainer ? wasteConainer->GetWasteCount() : 0;
    enemyCount = enemyContainer ? enemyContainer->GetEnemyCount() : 0;
}

bool AnimalNest::TryPlacingAnimal(AnimalType species)
{
    if (species != NestData.SupportedAnimalType)
    {
        ShowRefusal();
        Log::Message("Animal Not Supported");
        Publish(Topics::HUD::WRONG_ANIMAL);
        return false;
    }

    // The stored counts date from OnBegin or the last attempt, and the player may have cleared the
    // room since.
    CountWhatIsLeft();
    if (wasteCount > 0 || enemyCount > 0)
    {
        ShowRefusal();
        Log::Message(fmt::format("Room not cleared - WasteCount = {} EnemyCount = {}", wasteCount, enemyCount));
        // One reason is given at a time, litter first: with 3 pieces of litter and 2 monsters the
        // player hears of the 3, and of the monsters once the litter is gone.
        if (wasteCount > 0)
            Publish(Topics::HUD::AREA_NOT_CLEAN, wasteCount);
        else
            Publish(Topics::HUD::AREA_NOT_SAFE, enemyCount);
        return false;
    }

    InstantiateAnimals();
    Filled.Play(*this);
    Publish(Topics::HUD::ANIMAL_PLACED);
    if (NestData.NestID == AnimalNestData::FirstNestID)
        Invoke([this] { Publish(Topics::GameFlow::ROOM_ZERO_COMPLETE); }, CelebrationTime);
    return true;
}

void AnimalNest::ShowRefusal()
{
    Refused.Play(*this);
    SpriteRenderer& indicator = *indicatorRenderer;
    // A second refusal may come while the first is still fading, so the running tint is stopped
    // before a new one starts. A full flash takes 1 second: 0.5 to red and 0.5 back to
    // transparent.
    Tweens::Kill(indicator);
    Tweens::Tint(indicator, Color::Red(), PROMPT_TIME)
        .OnComplete([&indicator] { Tweens::Tint(indicator, TRANSPARENT_COLOR, PROMPT_TIME); });
}

void AnimalNest::InstantiateAnimals()
{
    NestData.HasAnimals = true;
    // Must be done here, since OnContactExit leaves the prompt alone once HasAnimals is true and
    // it would stay on screen.
    Prompts::Hide(*promptImage);

    // Without a template the nest counts as filled all the same, so that the game can be finished.
    for (int i = 0; spawnedAnimalPrefab && i < NestData.NumberOfAnimals; ++i)
    {
        const Ref<SceneObject> animal = GetWorld().Scenes().Instantiate(*spawnedAnimalPrefab, &GetObject());
        const float offset = GetWorld().GetRandom().Range(MIN_POSITION_VALUE, MAX_POSITION_VALUE);
        // The offset is added to the template's own position and moves it sideways only: a
        // template at x 1 with an offset of 2.5 appears at 3.5, at its former height.
        animal->GetTransform().SetLocalPosition(animal->GetTransform().LocalPosition() + Vector3{offset, 0});
        liveAnimals.push_back(animal);
    }

    // Asked after this nest has been marked as filled, so that the last nest can count itself.
    if (animalDataManager->AllNestsActivated())
        WaitFor(CelebrationTime).Then([this] { Publish(Topics::GameFlow::GAME_END); });
}

// Every animal goes to the same point, 0.5 above the nest's origin. Those with an AnimalWander
// spread out again when they are switched on: its routine waits a frame before it reads the
// position, then brings them down at 2 units a second, in about a quarter of a second.
void AnimalNest::SetAnimalsActive(bool active)
{
    for (const Ref<SceneObject>& animal : liveAnimals)
    {
        animal->SetActive(active);
        animal->GetTransform().SetLocalPosition(INITIAL_SPAWN_POSITION);
    }
}

void AnimalNest::Interact()
{
    inventoryManager->ToggleInventory();
}

void AnimalNest::OnContactEnter(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::PLAYER) && !NestData.HasAnimals)
        Prompts::Show(*promptImage);
}

void AnimalNest::OnContactExit(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::PLAYER) && !NestData.HasAnimals)
        Prompts::Hide(*promptImage);
}

// The template, the two counts and the list of live animals are left out, as the nest works them
// out while it runs.
void AnimalNest::Describe(Type<AnimalNest>& type)
{
    type.Base<BaseInteractable>()
        .Field("NestData", &AnimalNest::NestData)
        .Field("Filled", &AnimalNest::Filled)
        .Field("Refused", &AnimalNest::Refused)
        .Field("animalDataManager", &AnimalNest::animalDataManager, InjectAttribute{}, NonPublic{})
        .Field("animalPrefabManager", &AnimalNest::animalPrefabManager, InjectAttribute{}, NonPublic{})
        .Field("wasteConainer", &AnimalNest::wasteConainer, NonPublic{})
        .Field("enemyContainer", &AnimalNest::enemyContainer, NonPublic{})
        .Field("indicatorRenderer", &AnimalNest::indicatorRenderer, NonPublic{})
        .Field("promptImage", &AnimalNest::promptImage, NonPublic{})
        .Field("inventoryManager", &AnimalNest::inventoryManager, NonPublic{});
}

} // namespace Verdalis
