/*
 * Returns to the main menu scene. One handler serves both the button that Describe ties to it by
 * name and the back key, which the screen's flow passes on.
 */
#include "game/menus/ui_credits_screen.hpp"

#include "game/startup/constants.hpp"
#include "kits/tools/scene_loader.hpp"

namespace Verdalis
{

void UICreditsScreen::OnReturnButtonClick()
{
    SceneLoader::LoadScene(GetWorld(), Constants::Scenes::MAIN_MENU_SCENE);
}

void UICreditsScreen::Describe(Type<UICreditsScreen>& type)
{
    type.Base<CoreBaseScreen>()
        .Field("View", &UICreditsScreen::View, BindAttribute{})
        .Method("OnReturnButtonClick", &UICreditsScreen::OnReturnButtonClick, OnClickAttribute{{"ReturnButton"}});
}

} // namespace Verdalis
