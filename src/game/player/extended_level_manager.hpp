// The kit's level manager, which fills the player's health and lives and saves the game at every checkpoint, starts it
// at the saved one, and wipes the save with the last life. Its object lies below that of the GameDataManager.
#pragma once

#include "data/elements/persistent.hpp"
#include "game/verdalis.hpp"
#include "kits/platformer/level/level_manager.hpp"

namespace Verdalis
{

class GameDataManager;

struct PlayerCheckpointData
{
    /// The checkpoint's order.
    int LastCheckpointID = 0;

    static void Describe(Type<PlayerCheckpointData>& type);
};

class ExtendedLevelManager : public LevelManager, public Persistence::IPersistent<PlayerCheckpointData>
{
public:
    PlayerCheckpointData StoreState() override;
    /// Reads the preferences store, whatever it is given.
    void LoadState(const PlayerCheckpointData& state) override;
    void CallLoadState() { LoadState({}); }

    void SetCurrentCheckpoint(Checkpoint& checkpoint) override;

    void OnCreate() override;

protected:
    void Initialization() override;
    Routine RespawnRoutine() override;

private:
    Routine SaveAtEndOfFrame();
    void PayLife();
    void FillPlayerHealth() const;

    PlayerCheckpointData checkpointData;
    Ref<GameDataManager> gameManager;
    bool isSaveDue = false;
};

} // namespace Verdalis
