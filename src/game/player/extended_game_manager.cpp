/*
 * Passes changes in the number of lives on to a display, which is looked up when first needed.
 */
#include "game/player/extended_game_manager.hpp"

#include "engine/engine.hpp"
#include "game/hud/lives_state_controller.hpp"

namespace Verdalis
{

void ExtendedGameManager::LoseLife()
{
    // The count changes first, so the display is told afterwards. Without a display the count
    // still works.
    GameManager::LoseLife();
    if (LivesStateController* display = LivesState())
        display->OnLifeLost();
}

void ExtendedGameManager::FillLives()
{
    GameManager::FillLives();
    if (LivesStateController* display = LivesState())
        display->OnLivesFilled();
}

LivesStateController* ExtendedGameManager::LivesState()
{
    // The result is kept; while none is found, each call searches again.
    if (!livesState)
        livesState = GetWorld().Scenes().FindComponent<LivesStateController>();
    return livesState.Get();
}

void ExtendedGameManager::Describe(Type<ExtendedGameManager>& type)
{
    type.Base<GameManager>().Field("livesState", &ExtendedGameManager::livesState, NonPublic{});
}

} // namespace Verdalis
