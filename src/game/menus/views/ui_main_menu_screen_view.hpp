// The elements of the main menu, each bound by its path below the view's object.
#pragma once

#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/text.hpp"
#include "game/menus/views/menu_view.hpp"

namespace Verdalis
{

// The fields only refer to elements that the screen's tree holds. Each button comes with the text
// below it as a separate field, so code can change a label without searching for it.
class UIMainMenuScreenViewGenerated : public MenuView
{
public:
    // Each path is written out from the top, so a renamed parent has to be changed in each one
    // that passes through it: ButtonContainer is a step in seven.
    struct Id
    {
        static constexpr const char* TopContainer = "TopContainer";
        static constexpr const char* TopContainerSettingsButton = "TopContainer/SettingsButton";
        static constexpr const char* SettingsButtonSettingsIcon = "TopContainer/SettingsButton/SettingsIcon";
        static constexpr const char* MenuContainer = "MenuContainer";
        static constexpr const char* MenuContainerButtonContainer = "MenuContainer/ButtonContainer";
        static constexpr const char* ButtonContainerContinueButton = "MenuContainer/ButtonContainer/ContinueButton";
        static constexpr const char* ContinueButtonContinueText =
            "MenuContainer/ButtonContainer/ContinueButton/ContinueText";
        static constexpr const char* ButtonContainerNewGameButton = "MenuContainer/ButtonContainer/NewGameButton";
        static constexpr const char* NewGameButtonNewGameText =
            "MenuContainer/ButtonContainer/NewGameButton/NewGameText";
        static constexpr const char* ButtonContainerExitButton = "MenuContainer/ButtonContainer/ExitButton";
        static constexpr const char* ExitButtonExitText = "MenuContainer/ButtonContainer/ExitButton/ExitText";
    };

    Ref<Image> TopContainer;
    Ref<Button> TopContainerSettingsButton;
    // The icon is bound as a text and not as an Image, so the object at this path needs a
    // RichText.
    Ref<RichText> SettingsButtonSettingsIcon;
    Ref<Image> MenuContainer;
    Ref<VerticalLayoutGroup> MenuContainerButtonContainer;
    Ref<Button> ButtonContainerContinueButton;
    Ref<RichText> ContinueButtonContinueText;
    Ref<Button> ButtonContainerNewGameButton;
    Ref<RichText> NewGameButtonNewGameText;
    Ref<Button> ButtonContainerExitButton;
    Ref<RichText> ExitButtonExitText;

    static void Describe(Type<UIMainMenuScreenViewGenerated>& type);
};

// Has the same fields as its base. The inherited Describe takes the base's type and lists only the
// base's fields.
class UIMainMenuScreenView : public UIMainMenuScreenViewGenerated
{
};

} // namespace Verdalis
