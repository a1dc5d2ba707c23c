/*
 * Registers the menu scene's screens and its settings panel at creation, so that the manager knows
 * them all before OnBegin starts the first one. The presentation screen then gives way to the main
 * menu after one second.
 */
#include "game/menus/ui_flow.hpp"

#include "game/menus/ui_credits_screen.hpp"
#include "game/menus/ui_main_menu_screen.hpp"
#include "game/menus/ui_presentation_screen.hpp"
#include "game/menus/ui_settings_panel.hpp"

namespace Verdalis
{
namespace
{

constexpr float PresentationSeconds = 1;

} // namespace

void UIFlow::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    screenManager->Wire<UIPresentationScreen>()
        ->ShowScreenOnTimeout<UIMainMenuScreen>(PresentationSeconds)
        .SkipHistory();
    screenManager->Wire<UIMainMenuScreen>();
    screenManager->Wire<UICreditsScreen>();
    screenManager->Wire<UISettingsPanel>();

    // The manager gives the back key to the active screen only, never to a panel.
    screenManager->OnBackActionPressed = [manager = screenManager]
    {
        // With the panel closed this handler does nothing, so the back key does not leave the main
        // menu through it.
        if (manager->IsPanelOpen<UISettingsPanel>())
            manager->ClosePanel<UISettingsPanel>();
    };
}

void UIFlow::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    screenManager->StartWith<UIPresentationScreen>();
}

void UIFlow::Describe(Type<UIFlow>& type)
{
    type.Base<CoreBaseBehaviour>().Field("screenManager", &UIFlow::screenManager, InjectAttribute{}, NonPublic{});
}

} // namespace Verdalis
