/*
 * Only describes the screen: its view, and a fade of 0.3 seconds in and out. How long it stays is
 * set by the flow that wires it.
 */
#include "game/menus/ui_presentation_screen.hpp"

#include "ui/transitions/fade_transition.hpp"

namespace Verdalis
{

void UIPresentationScreen::Describe(Type<UIPresentationScreen>& type)
{
    constexpr float FadeSeconds = 0.3f;
    type.Base<CoreBaseScreen>()
        .Attribute(InTransitionAttribute{TypeOf<FadeTransition>, FadeSeconds})
        .Attribute(OutTransitionAttribute{TypeOf<FadeTransition>, FadeSeconds})
        .Field("View", &UIPresentationScreen::View, BindAttribute{});
}

} // namespace Verdalis
