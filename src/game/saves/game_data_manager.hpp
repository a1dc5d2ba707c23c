// Coordinates the stores below its object: writes the whole save in one frame, wipes one that is not complete or whose
// game has ended, and leaves the game scene.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Vessa
{
class Image;
}

namespace Kits
{
class Inventory;
class TimeManager;
} // namespace Kits

namespace Verdalis
{

class AnimalDataManager;
class ChestDataManager;
class EggDataManager;
class ExtendedLevelManager;
class NPCDataManager;
class PlayerDataManager;
class RoomDataManager;
class UpgradeDataManager;

class GameDataManager : public CoreBaseBehaviour
{
public:
    static constexpr Color BLACK_TRANSPARENT{0, 0, 0, 0};

    /// Does nothing once the game has ended.
    void SaveGameState();

    /// The last nest has been filled; the credits may be yet to come.
    bool IsGameWon() const;
    /// Wipes the save, and with it every other preference, and keeps this scene from writing another.
    void EndGame();

    /// Ends the game and fades out.
    void LoadCreditsScene();
    /// Leaves the save as it is.
    void LoadMenuScene();

    void OnCreate() override;
    void OnBegin() override;

    static void Describe(Type<GameDataManager>& type);

private:
    void WipeSave();
    void PrepareToLeave();

    Ref<Image> fadePanel;
    /// Left empty, it is the scene's.
    Ref<Inventory> inventory;
    Ref<AnimalDataManager> animalDataManager;
    Ref<ChestDataManager> chestDataManager;
    Ref<ExtendedLevelManager> extendedLevelManager;
    Ref<NPCDataManager> npcDataManager;
    Ref<PlayerDataManager> playerDataManager;
    Ref<RoomDataManager> roomManager;
    Ref<UpgradeDataManager> upgradeDataManager;
    Ref<EggDataManager> eggDataManager;
    Ref<TimeManager> timeManager;
    bool hasEnded = false;
};

} // namespace Verdalis
