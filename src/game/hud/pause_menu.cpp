/*
 * Pausing and resuming only raise events, and their listeners do the work. Going back to the menu
 * is a direct call instead.
 */
#include "game/hud/pause_menu.hpp"

#include "engine/engine.hpp"
#include "game/saves/game_data_manager.hpp"
#include "kits/platformer/platformer_events.hpp"

namespace Verdalis
{

void PauseMenu::Pause()
{
    GetWorld().Get<PlatformerEvents>().Pause.Raise();
}

void PauseMenu::Resume()
{
    GetWorld().Get<PlatformerEvents>().Unpause.Raise();
}

void PauseMenu::BackToMenu()
{
    // Looked up at each call, and a GameDataManager must be in the scenes by then.
    GetWorld().Scenes().FindComponent<GameDataManager>()->LoadMenuScene();
}

void PauseMenu::Describe(Type<PauseMenu>& type)
{
    type.Base<Component>()
        .Method("Pause", &PauseMenu::Pause)
        .Method("Resume", &PauseMenu::Resume)
        .Method("BackToMenu", &PauseMenu::BackToMenu);
}

} // namespace Verdalis
