/*
 * Runs the life of a save from the game scene: wipes the remains on creation if no save is
 * complete, has each store write on request, and wipes everything when the game ends. OnBegin
 * finds the stores among the object's children, so saving and IsGameWon need it to have run.
 * GAME_END leads to LoadCreditsScene, which sets hasEnded through EndGame; from then on
 * SaveGameState returns at once. Leaving for the menu sets no such flag and does not wait for a
 * fade.
 */
#include "game/saves/game_data_manager.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "game/player/extended_level_manager.hpp"
#include "game/player/main_inventory.hpp"
#include "game/saves/animal_data_manager.hpp"
#include "game/saves/chest_data_manager.hpp"
#include "game/saves/egg_data_manager.hpp"
#include "game/saves/npc_data_manager.hpp"
#include "game/saves/player_data_manager.hpp"
#include "game/saves/room_data_manager.hpp"
#include "game/saves/upgrade_data_manager.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/execution_orders.hpp"
#include "game/startup/topics.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/platformer_events.hpp"
#include "kits/tools/scene_loader.hpp"
#include "kits/tools/time_manager.hpp"

namespace Verdalis
{
namespace
{

/// Seconds from the end of the game to the credits.
constexpr float FadeTime = 1;

} // namespace

void GameDataManager::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    // Has to come before the wipe below, because WipeSave resets this inventory.
    if (!inventory)
        inventory = FindMainInventory(GetWorld());
    if (!SavedRecords::SaveExists(GetWorld()))
        WipeSave();
    fadePanel->Color = BLACK_TRANSPARENT;
    Hide(fadePanel);
    Subscribe(Topics::GameFlow::GAME_END, [this] { LoadCreditsScene(); });
}

void GameDataManager::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    eggDataManager = GetComponentInChildren<EggDataManager>();
    animalDataManager = GetComponentInChildren<AnimalDataManager>();
    chestDataManager = GetComponentInChildren<ChestDataManager>();
    extendedLevelManager = GetComponentInChildren<ExtendedLevelManager>();
    npcDataManager = GetComponentInChildren<NPCDataManager>();
    playerDataManager = GetComponentInChildren<PlayerDataManager>();
    roomManager = GetComponentInChildren<RoomDataManager>();
    upgradeDataManager = GetComponentInChildren<UpgradeDataManager>();
    timeManager = TimeManager::Of(GetWorld());
    GetWorld().Get<PlatformerEvents>().Unpause.Raise();
}

void GameDataManager::SaveGameState()
{
    // A write after EndGame would bring back the records and the flag that the wipe has removed.
    if (hasEnded)
        return;
    animalDataManager->StoreState();
    chestDataManager->StoreState();
    npcDataManager->StoreState();
    playerDataManager->StoreState();
    roomManager->StoreState();
    upgradeDataManager->StoreState();
    extendedLevelManager->StoreState();
    eggDataManager->StoreState();
    // Set after the stores have written: should a first save break off before this, the flag stays
    // unset and the next OnCreate wipes the partial records.
    GetWorld().Get<Preferences>().SetInt(Constants::PlayerData::SAVE_EXISTS, 1);
    Publish(Topics::HUD::GAME_SAVE);
}

bool GameDataManager::IsGameWon() const
{
    // HasNests is needed because AllNestsActivated holds for an empty list, and a scene without
    // nests would count as won.
    return animalDataManager->HasNests() && animalDataManager->AllNestsActivated();
}

void GameDataManager::EndGame()
{
    hasEnded = true;
    WipeSave();
}

void GameDataManager::WipeSave()
{
    // Takes SAVE_EXISTS away along with the records.
    GetWorld().Get<Preferences>().DeleteAll();
    GameManager::Instance(GetWorld())->ResetAllSaves();
    inventory->ResetSavedInventory();
}

// Shared by both ways out of the scene. The panel was made transparent in OnCreate, and only the
// credits route then fades it in.
void GameDataManager::PrepareToLeave()
{
    timeManager->Unfreeze();
    Display(fadePanel);
}

void GameDataManager::LoadCreditsScene()
{
    // A save in which every nest is filled announces the end once for each of them.
    if (hasEnded)
        return;
    PrepareToLeave();
    EndGame();
    // In real time, since a panel or a lost focus may stop the game's again.
    Tweens::Fade(*fadePanel, 1, FadeTime)
        .UseRealTime()
        .OnComplete(*this, [this] { SceneLoader::LoadScene(GetWorld(), Constants::Scenes::CREDITS_SCENE); });
}

void GameDataManager::LoadMenuScene()
{
    PrepareToLeave();
    SceneLoader::LoadScene(GetWorld(), Constants::Scenes::MAIN_MENU_SCENE);
}

void GameDataManager::Describe(Type<GameDataManager>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Attribute(ExecutionOrders::Coordinator)
        .Field("fadePanel", &GameDataManager::fadePanel, NonPublic{})
        .Field("inventory", &GameDataManager::inventory, NonPublic{})
        .Method("LoadMenuScene", &GameDataManager::LoadMenuScene);
}

} // namespace Verdalis
