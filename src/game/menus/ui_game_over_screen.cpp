#include "game/menus/ui_game_over_screen.hpp"

#include "game/startup/constants.hpp"
#include "kits/tools/scene_loader.hpp"
#include "ui/transitions/fade_transition.hpp"

namespace Verdalis
{

void UIGameOverScreen::OnReturnButtonClick()
{
    SceneLoader::LoadScene(GetWorld(), Constants::Scenes::MAIN_MENU_SCENE);
}

void UIGameOverScreen::Describe(Type<UIGameOverScreen>& type)
{
    // Until the fade begins the screen takes no input, so a last press of the jump key does not dismiss it unseen.
    type.Base<CoreBaseScreen>()
        .Attribute(InTransitionAttribute{.Transition = TypeOf<FadeTransition>, .Duration = 0.6f, .Delay = 0.4f})
        .Method("OnReturnButtonClick", &UIGameOverScreen::OnReturnButtonClick, OnClickAttribute{{"ReturnButton"}});
}

} // namespace Verdalis
