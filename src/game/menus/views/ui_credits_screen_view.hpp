// The elements of the credits screen, each bound by its path below the view's object.
#pragma once

#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/text.hpp"
#include "game/menus/views/menu_view.hpp"

namespace Verdalis
{

// A field's name joins the last two steps of its path: ButtonContainerReturnButton stands for
// MenuContainer/ButtonContainer/ReturnButton.
class UICreditsScreenViewGenerated : public MenuView
{
public:
    // These must match the object names in the screen's tree. Renaming an object changes the paths
    // below it too: ButtonContainer is a step in four of them.
    struct Id
    {
        static constexpr const char* Background = "Background";
        static constexpr const char* MenuContainer = "MenuContainer";
        static constexpr const char* MenuContainerButtonContainer = "MenuContainer/ButtonContainer";
        static constexpr const char* ButtonContainerVerdalis = "MenuContainer/ButtonContainer/Verdalis";
        static constexpr const char* ButtonContainerReturnButton = "MenuContainer/ButtonContainer/ReturnButton";
        static constexpr const char* ReturnButtonContinueText =
            "MenuContainer/ButtonContainer/ReturnButton/ContinueText";
        static constexpr const char* MenuContainerCreditsPanel = "MenuContainer/CreditsPanel";
        // The space and the brackets are part of the object's name, as only a slash separates
        // steps. The endings (1) and (2) tell the panel's three texts apart.
        static constexpr const char* CreditsPanelTextQirn = "MenuContainer/CreditsPanel/Text (Qirn)";
        static constexpr const char* CreditsPanelTextQirn1 = "MenuContainer/CreditsPanel/Text (Qirn) (1)";
        static constexpr const char* CreditsPanelTextQirn2 = "MenuContainer/CreditsPanel/Text (Qirn) (2)";
    };

    Ref<Image> Background;
    Ref<Vessa::RectTransform> MenuContainer;
    Ref<Vessa::RectTransform> MenuContainerButtonContainer;
    Ref<RichText> ButtonContainerVerdalis;
    Ref<Button> ButtonContainerReturnButton;
    Ref<RichText> ReturnButtonContinueText;
    Ref<VerticalLayoutGroup> MenuContainerCreditsPanel;
    Ref<RichText> CreditsPanelTextQirn;
    Ref<RichText> CreditsPanelTextQirn1;
    Ref<RichText> CreditsPanelTextQirn2;

    static void Describe(Type<UICreditsScreenViewGenerated>& type);
};

// Adds nothing of its own. The Describe it inherits covers the base's fields alone, so a field
// added here would not be in its list.
class UICreditsScreenView : public UICreditsScreenViewGenerated
{
};

} // namespace Verdalis
