/*
 * Registers the presentation screen's single element, a text found by name anywhere below the
 * view.
 */
#include "game/menus/views/ui_presentation_screen_view.hpp"

namespace Verdalis
{

void UIPresentationScreenViewGenerated::Describe(Type<UIPresentationScreenViewGenerated>& type)
{
    using View = UIPresentationScreenViewGenerated;
    type.Base<MenuView>().Field("TextQirn", &View::TextQirn, Bind(Id::TextQirn));
}

} // namespace Verdalis
