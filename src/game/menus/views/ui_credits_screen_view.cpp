/*
 * Pairs each element of the credits screen with the path it is bound from. Describe only records
 * these pairs; the references themselves are filled when the screen is created.
 */
#include "game/menus/views/ui_credits_screen_view.hpp"

namespace Verdalis
{

void UICreditsScreenViewGenerated::Describe(Type<UICreditsScreenViewGenerated>& type)
{
    using View = UICreditsScreenViewGenerated;
    // Background and MenuContainer have no slash in their paths, so they are looked for by name at
    // any depth, while the others are followed step by step. An element left out of this chain has
    // no path to be bound from.
    type.Base<MenuView>()
        .Field("Background", &View::Background, Bind(Id::Background))
        .Field("MenuContainer", &View::MenuContainer, Bind(Id::MenuContainer))
        .Field("MenuContainerButtonContainer", &View::MenuContainerButtonContainer,
               Bind(Id::MenuContainerButtonContainer))
        .Field("ButtonContainerVerdalis", &View::ButtonContainerVerdalis, Bind(Id::ButtonContainerVerdalis))
        .Field("ButtonContainerReturnButton", &View::ButtonContainerReturnButton, Bind(Id::ButtonContainerReturnButton))
        .Field("ReturnButtonContinueText", &View::ReturnButtonContinueText, Bind(Id::ReturnButtonContinueText))
        .Field("MenuContainerCreditsPanel", &View::MenuContainerCreditsPanel, Bind(Id::MenuContainerCreditsPanel))
        .Field("CreditsPanelTextQirn", &View::CreditsPanelTextQirn, Bind(Id::CreditsPanelTextQirn))
        .Field("CreditsPanelTextQirn1", &View::CreditsPanelTextQirn1, Bind(Id::CreditsPanelTextQirn1))
        .Field("CreditsPanelTextQirn2", &View::CreditsPanelTextQirn2, Bind(Id::CreditsPanelTextQirn2));
}

} // namespace Verdalis
