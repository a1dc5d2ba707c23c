// The steps of which wirings are made. Each is one call of the screen manager.
#pragma once

#include "ui/screens/show_screen_options.hpp"
#include "ui/wiring/ui_action.hpp"

namespace Quor
{

class ShowScreenUIAction final : public IUIAction
{
public:
    ShowScreenUIAction(const TypeInfo* screen, Ref<Quor::ScreenManager> screenManager,
                       Quor::ShowScreenOptions options = {});

    const TypeInfo* Screen;
    Quor::ShowScreenOptions ShowScreenOptions;

    bool Execute() override;
};

class OpenPanelUIAction final : public IUIAction
{
public:
    OpenPanelUIAction(const TypeInfo* panel, Ref<Quor::ScreenManager> screenManager,
                      Quor::ShowScreenOptions options = {});

    const TypeInfo* Panel;
    Quor::ShowScreenOptions ShowScreenOptions;

    bool Execute() override;
};

class ClosePanelUIAction final : public IUIAction
{
public:
    ClosePanelUIAction(const TypeInfo* panel, Ref<Quor::ScreenManager> screenManager,
                       Quor::ShowScreenOptions options = {});

    const TypeInfo* Panel;
    Quor::ShowScreenOptions ShowScreenOptions;

    bool Execute() override;
};

class HistoryBackUIAction final : public IUIAction
{
public:
    explicit HistoryBackUIAction(Ref<Quor::ScreenManager> screenManager) : IUIAction(std::move(screenManager)) {}

    bool Execute() override;
};

/// Presents its screen after a while, whatever screen is active by then: nothing cancels it.
class TimeoutUIAction final : public IUIAction
{
public:
    TimeoutUIAction(const TypeInfo* screen, float duration, Ref<Quor::ScreenManager> screenManager,
                    Quor::ShowScreenOptions options = {});

    /// Seconds of real time.
    float Duration;
    const TypeInfo* Screen;
    Quor::ShowScreenOptions ShowScreenOptions;

    bool Execute() override;
};

} // namespace Quor
