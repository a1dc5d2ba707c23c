/*
 * Builds up a wiring call by call: a call stores a setting or appends an action, then returns the
 * same object so that calls chain. The actions take the ScreenManager reference as it stands at
 * that moment, so it must be set before mappings are added.
 */
#include "ui/wiring/ui_wiring.hpp"

#include "ui/screens/core_base_screen.hpp"
#include "ui/wiring/ui_actions.hpp"

namespace Quor
{

UIWiring& UIWiring::WithScreen(const TypeInfo& screen)
{
    Screen = &screen;
    // This appends, so a second call would leave two back mappings.
    ActionMappings.push_back(
        {std::string(CoreBaseScreen::ACTION_BACK), std::make_shared<HistoryBackUIAction>(ScreenManager)});
    return *this;
}

UIWiring& UIWiring::WithActionDelay(float delay)
{
    ActionDelay = delay;
    return *this;
}

UIWiring& UIWiring::SkipHistory()
{
    PushInHistory = false;
    return *this;
}

UIWiring& UIWiring::ShowScreenOnAction(const TypeInfo& target, const Value& action,
                                       const ShowScreenOptions& showOptions)
{
    // The action keeps the address of the target, so the type description must outlive it.
    ActionMappings.push_back(
        {action.ToString(), std::make_shared<ShowScreenUIAction>(&target, ScreenManager, showOptions)});
    return *this;
}

UIWiring& UIWiring::OpenPanelOnAction(const TypeInfo& panel, const Value& action, const ShowScreenOptions& showOptions)
{
    ActionMappings.push_back(
        {action.ToString(), std::make_shared<OpenPanelUIAction>(&panel, ScreenManager, showOptions)});
    return *this;
}

UIWiring& UIWiring::ShowScreenOnTimeout(const TypeInfo& target, float duration, const ShowScreenOptions& showOptions)
{
    ScheduledActions.push_back(std::make_shared<TimeoutUIAction>(&target, duration, ScreenManager, showOptions));
    return *this;
}

} // namespace Quor
