/*
 * Carries out the steps of a screen flow by handing the stored target type and options to the
 * screen manager. Going back names no target and so reports success every time. The timeout step
 * is the one that defers its work: it looks its screen up at once and leaves a callback with the
 * engine.
 */
#include "ui/wiring/ui_actions.hpp"

#include "kernel/startup/core_engine.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Quor
{

ShowScreenUIAction::ShowScreenUIAction(const TypeInfo* screen, Ref<Quor::ScreenManager> screenManager,
                                       Quor::ShowScreenOptions options)
    : IUIAction(std::move(screenManager)), Screen(screen), ShowScreenOptions(std::move(options))
{
}

bool ShowScreenUIAction::Execute()
{
    // PresentScreen takes the screen itself, so the type is looked up first; when the lookup gives
    // nothing, nothing is presented.
    if (const Ref<CoreBaseScreen> screen = ScreenManager->GetScreen(Screen))
        ScreenManager->PresentScreen(screen, ShowScreenOptions);
    return Screen != nullptr;
}

OpenPanelUIAction::OpenPanelUIAction(const TypeInfo* panel, Ref<Quor::ScreenManager> screenManager,
                                     Quor::ShowScreenOptions options)
    : IUIAction(std::move(screenManager)), Panel(panel), ShowScreenOptions(std::move(options))
{
}

bool OpenPanelUIAction::Execute()
{
    ScreenManager->OpenPanel(Panel, nullptr, ShowScreenOptions);
    return Panel != nullptr;
}

ClosePanelUIAction::ClosePanelUIAction(const TypeInfo* panel, Ref<Quor::ScreenManager> screenManager,
                                       Quor::ShowScreenOptions options)
    : IUIAction(std::move(screenManager)), Panel(panel), ShowScreenOptions(std::move(options))
{
}

bool ClosePanelUIAction::Execute()
{
    ScreenManager->ClosePanel(Panel, ShowScreenOptions);
    return Panel != nullptr;
}

bool HistoryBackUIAction::Execute()
{
    ScreenManager->PresentPrevious();
    return true;
}

TimeoutUIAction::TimeoutUIAction(const TypeInfo* screen, float duration, Ref<Quor::ScreenManager> screenManager,
                                 Quor::ShowScreenOptions options)
    : IUIAction(std::move(screenManager)), Duration(duration), Screen(screen), ShowScreenOptions(std::move(options))
{
}

bool TimeoutUIAction::Execute()
{
    if (const Ref<CoreBaseScreen> target = ScreenManager->GetScreen(Screen))
    {
        // The callback holds its own copies of the manager, the target and the options, so it does
        // not depend on this action when it runs.
        const auto show = [manager = ScreenManager, target, options = ShowScreenOptions]
        {
            // Tested when the delay is over, not when it begins.
            if (manager)
                manager->Show(target, options);
        };
        CoreEngine::Instance()->Invoke(show, Duration, true);
    }
    return Screen != nullptr;
}

} // namespace Quor
