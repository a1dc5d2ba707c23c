#include "game/player/extended_level_manager.hpp"

#include "engine/engine.hpp"
#include "game/saves/game_data_manager.hpp"
#include "game/saves/saved_records.hpp"
#include "game/startup/constants.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/platformer_events.hpp"
#include "kits/tools/scene_loader.hpp"

#include <algorithm>
#include <utility>

namespace Verdalis
{

void PlayerCheckpointData::Describe(Type<PlayerCheckpointData>& type)
{
    type.Field("LastCheckpointID", &PlayerCheckpointData::LastCheckpointID);
}

void ExtendedLevelManager::OnCreate()
{
    LevelManager::OnCreate();
    gameManager = GetComponentInParent<GameDataManager>();
    CallLoadState();
}

PlayerCheckpointData ExtendedLevelManager::StoreState()
{
    SavedRecords::Write(GetWorld(), Constants::PlayerData::CHECKPOINT_DATA, checkpointData);
    return checkpointData;
}

void ExtendedLevelManager::LoadState(const PlayerCheckpointData& /*state*/)
{
    checkpointData = SavedRecords::Read<PlayerCheckpointData>(GetWorld(), Constants::PlayerData::CHECKPOINT_DATA)
                         .value_or(PlayerCheckpointData{});
}

void ExtendedLevelManager::Initialization()
{
    LevelManager::Initialization();
    const auto saved = std::ranges::find(Checkpoints(), checkpointData.LastCheckpointID, &Checkpoint::Order);
    if (saved != Checkpoints().end())
        CurrentCheckpoint = *saved;
    if (CurrentCheckpoint)
        checkpointData.LastCheckpointID = CurrentCheckpoint->Order;
}

void ExtendedLevelManager::SetCurrentCheckpoint(Checkpoint& checkpoint)
{
    LevelManager::SetCurrentCheckpoint(checkpoint);
    checkpointData.LastCheckpointID = checkpoint.Order;
    if (!std::exchange(isSaveDue, true))
        StartRoutine(SaveAtEndOfFrame());
}

// The touch that reached the flag may come before others of the same step, such as that of an egg: the save waits for
// them all, so that it never leaves out what was taken at the flag itself. The save is still written in this frame.
Routine ExtendedLevelManager::SaveAtEndOfFrame()
{
    co_await EndOfFrame();
    isSaveDue = false;
    // A game continued from here must not start one hit from the loss of a life, nor a life from its end.
    FillPlayerHealth();
    if (const Ref<GameManager> game = GameManager::Instance(GetWorld()); game)
        game->FillLives();
    gameManager->SaveGameState();
}

void ExtendedLevelManager::FillPlayerHealth() const
{
    const Ref<Character> player = Player();
    const Ref<Health> health = player ? player->GetComponent<Health>() : nullptr;
    if (health && !health->IsDead())
        health->CurrentHealth = health->MaximumHealth;
}

Routine ExtendedLevelManager::RespawnRoutine()
{
    if (PlayerPrefabs.empty() && SceneCharacters.empty())
        co_return;
    // A death between the last nest and the credits must not turn a game that is won into one that is lost.
    if (!gameManager->IsGameWon())
        PayLife();

    PlatformerEvents& events = GetWorld().Get<PlatformerEvents>();
    events.CameraFollow.Raise(false);
    co_await Seconds(RespawnDelay);
    events.CameraFollow.Raise(true);
    if (CurrentCheckpoint && Player())
        CurrentCheckpoint->SpawnPlayer(*Player());
    StartTime = std::chrono::system_clock::now();
    events.SetPoints.Raise(0);
    ResetLevelBounds();
    events.Respawn.Raise();
}

void ExtendedLevelManager::PayLife()
{
    const Ref<GameManager> game = GameManager::Instance(GetWorld());
    if (!game || game->MaximumLives <= 0)
        return;
    game->LoseLife();
    if (game->CurrentLives > 0)
        return;
    GetWorld().Get<PlatformerEvents>().GameOver.Raise();
    if (game->GameOverScene.empty())
        return;
    gameManager->EndGame();
    SceneLoader::LoadScene(GetWorld(), game->GameOverScene);
}

} // namespace Verdalis
