/*
 * Registers the elements of the main menu, so that the view's references can be filled from the
 * paths in Id when the screen is created. Each entry joins a name, a member and a path.
 */
#include "game/menus/views/ui_main_menu_screen_view.hpp"

namespace Verdalis
{

void UIMainMenuScreenViewGenerated::Describe(Type<UIMainMenuScreenViewGenerated>& type)
{
    using View = UIMainMenuScreenViewGenerated;
    // Bind treats TopContainer and MenuContainer as names to search for, since they hold no slash.
    // TopContainer/SettingsButton holds one and is followed from the view, so there TopContainer
    // has to be a direct child of the view's object.
    type.Base<MenuView>()
        .Field("TopContainer", &View::TopContainer, Bind(Id::TopContainer))
        .Field("TopContainerSettingsButton", &View::TopContainerSettingsButton, Bind(Id::TopContainerSettingsButton))
        .Field("SettingsButtonSettingsIcon", &View::SettingsButtonSettingsIcon, Bind(Id::SettingsButtonSettingsIcon))
        .Field("MenuContainer", &View::MenuContainer, Bind(Id::MenuContainer))
        .Field("MenuContainerButtonContainer", &View::MenuContainerButtonContainer,
               Bind(Id::MenuContainerButtonContainer))
        .Field("ButtonContainerContinueButton", &View::ButtonContainerContinueButton,
               Bind(Id::ButtonContainerContinueButton))
        .Field("ContinueButtonContinueText", &View::ContinueButtonContinueText, Bind(Id::ContinueButtonContinueText))
        .Field("ButtonContainerNewGameButton", &View::ButtonContainerNewGameButton,
               Bind(Id::ButtonContainerNewGameButton))
        .Field("NewGameButtonNewGameText", &View::NewGameButtonNewGameText, Bind(Id::NewGameButtonNewGameText))
        .Field("ButtonContainerExitButton", &View::ButtonContainerExitButton, Bind(Id::ButtonContainerExitButton))
        .Field("ExitButtonExitText", &View::ExitButtonExitText, Bind(Id::ExitButtonExitText));
}

} // namespace Verdalis
