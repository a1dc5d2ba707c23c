/*
 * Gives a panel its close action on top of the wiring it shares with other screens.
 */
#include "ui/screens/core_base_panel.hpp"

#include "ui/wiring/ui_actions.hpp"

namespace Quor
{

void CoreBasePanel::ApplyWirings()
{
    if (IsWired || !ScreenManager)
        return;
    CoreBaseScreen::ApplyWirings();
    // Added after the base call, because that call replaces the whole list of mappings.
    MapAction({std::string(ACTION_CLOSE), std::make_shared<ClosePanelUIAction>(&GetType(), ScreenManager)});
    // The base call leaves this unset without a wiring; a further call would then map the close
    // action twice.
    IsWired = true;
}

void CoreBasePanel::Describe(Type<CoreBasePanel>& type)
{
    type.Base<CoreBaseScreen>().Field("IsSingle", &CoreBasePanel::IsSingle);
}

} // namespace Quor
