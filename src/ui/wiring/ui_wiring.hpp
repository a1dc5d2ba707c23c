// How one class of screen takes part in the flow. The screen copies it when it is first wired.
//
//     screenManager->Wire<Splash>()->ShowScreenOnTimeout<MainMenu>(1).SkipHistory();
#pragma once

#include "engine/types/type.hpp"
#include "ui/screens/show_screen_options.hpp"
#include "ui/wiring/ui_action.hpp"

namespace Quor
{

class UIWiring
{
public:
    Ref<Quor::ScreenManager> ScreenManager;
    const TypeInfo* Screen = nullptr;
    const TypeInfo* MasterScreen = nullptr;
    const TypeInfo* ViewModel = nullptr;
    std::vector<ActionMapping> ActionMappings;
    /// These run each time the screen is prepared for showing.
    std::vector<std::shared_ptr<IUIAction>> ScheduledActions;
    bool PushInHistory = true;
    /// Seconds of game time between dispatching an action and running it.
    float ActionDelay = 0;

    /// Also maps the back action to going back in the history.
    UIWiring& WithScreen(const TypeInfo& screen);

    template <class Master>
    UIWiring& WithMaster()
    {
        MasterScreen = &TypeOf<Master>();
        return *this;
    }

    template <class Model>
    UIWiring& WithViewModel()
    {
        ViewModel = &TypeOf<Model>();
        return *this;
    }

    /// An action is known by its text: an enumerator by the name in its table.
    template <class Target>
    UIWiring& ShowScreenOnAction(const Value& action, const ShowScreenOptions& showOptions = {})
    {
        return ShowScreenOnAction(TypeOf<Target>(), action, showOptions);
    }

    template <class Panel>
    UIWiring& OpenPanelOnAction(const Value& action, const ShowScreenOptions& showOptions = {})
    {
        return OpenPanelOnAction(TypeOf<Panel>(), action, showOptions);
    }

    /// Seconds of real time.
    template <class Target>
    UIWiring& ShowScreenOnTimeout(float duration, const ShowScreenOptions& showOptions = {})
    {
        return ShowScreenOnTimeout(TypeOf<Target>(), duration, showOptions);
    }

    UIWiring& WithActionDelay(float delay);
    UIWiring& SkipHistory();

private:
    UIWiring& ShowScreenOnAction(const TypeInfo& target, const Value& action, const ShowScreenOptions& showOptions);
    UIWiring& OpenPanelOnAction(const TypeInfo& panel, const Value& action, const ShowScreenOptions& showOptions);
    UIWiring& ShowScreenOnTimeout(const TypeInfo& target, float duration, const ShowScreenOptions& showOptions);
};

} // namespace Quor
