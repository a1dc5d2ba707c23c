// Owns the user interface of a scene. It finds the screens, presents one at a time with a history for going back, opens
// panels over it, passes on the back key, and lets developers see and steer the flow from outside. Main thread only.
#pragma once

#include "ui/screens/core_base_panel.hpp"
#include "ui/screens/core_master_screen.hpp"
#include "ui/screens/screen_manager_configuration.hpp"
#include "ui/wiring/ui_wiring.hpp"

namespace Quor
{

class UIAnimationManager;

class ScreenManager : public CoreBaseBehaviour
{
public:
    /// In the packaged data folder.
    static constexpr const char* StylesheetsFolder = "Stylesheets";

    /// By concrete class, in the order found.
    template <class Screen>
    using Registry = OrderedMap<const TypeInfo*, Ref<Screen>>;

    /// Master screens and panels are screens too, and so are here as well.
    Registry<CoreBaseScreen> Screens;
    Registry<CoreMasterScreen> MasterScreens;
    Registry<CoreBasePanel> Panels;
    OrderedMap<const TypeInfo*, std::shared_ptr<UIWiring>> Wirings;

    Ref<CoreBaseScreen> ActiveScreen;
    Ref<CoreMasterScreen> ActiveMasterScreen;
    /// The most recent last.
    std::vector<Ref<CoreBaseScreen>> HistoryStack;

    std::shared_ptr<ViewModelsRepository> ViewModels;
    std::shared_ptr<StyleManager> Styles;
    std::shared_ptr<UIAnimationManager> Animations;
    std::shared_ptr<ScreenManagerConfiguration> Configuration = ScreenManagerConfiguration::Default();

    /// Runs at each press of the back key, before the active screen gets it.
    std::function<void()> OnBackActionPressed;

    /// True until the first registration. Meanwhile each Get registers first.
    bool IsDirty = true;

    void OnCreate() override;
    void OnBegin() override;
    void OnTick() override;

    /// The screen that was active when the last presentation began.
    const Ref<CoreBaseScreen>& PreviousScreen() const { return previousScreen; }
    void SetPreviousScreen(Ref<CoreBaseScreen> screen) { previousScreen = std::move(screen); }

    // The registries.

    /// Finds the screens of all loaded scenes, active or not, and starts loading the style sheets.
    void RegisterScreens();

    /// Starts loading the style sheets again, and meanwhile restyles the active screen.
    void Refresh();

    // Each looks for exactly that class, and gives an empty Ref for null.
    Ref<CoreBaseScreen> GetScreen(const TypeInfo* type);
    Ref<CoreMasterScreen> GetMasterScreen(const TypeInfo* type);
    Ref<CoreBasePanel> GetPanel(const TypeInfo* type);
    Ref<CoreBasePanel> GetPanel(std::string_view typeName);

    template <std::derived_from<CoreBaseScreen> Screen>
    Ref<Screen> GetScreen()
    {
        return GetScreen(&TypeOf<Screen>()).template As<Screen>();
    }

    template <std::derived_from<CoreBasePanel> Panel>
    Ref<Panel> GetPanel()
    {
        return GetPanel(&TypeOf<Panel>()).template As<Panel>();
    }

    /// Only the first wiring of a class is kept: a later one reaches no screen.
    template <std::derived_from<CoreBaseScreen> Screen>
    std::shared_ptr<UIWiring> Wire()
    {
        return Wire(TypeOf<Screen>());
    }

    // Screens.

    /// Presents it at once; before the manager's first frame, it is presented then, without the options.
    template <std::derived_from<CoreBaseScreen> Screen>
    void StartWith(const ShowScreenOptions& options = {})
    {
        StartWith(TypeOf<Screen>(), options);
    }

    /// `reversed` is for going back: the screen that leaves is not remembered, and transitions go the other way.
    void PresentScreen(Ref<CoreBaseScreen> screen, ShowScreenOptions options = {}, bool reversed = false);
    void PresentPrevious();

    void Show(const Ref<CoreBaseScreen>& screen, const ShowScreenOptions& options = {});
    void Show(const TypeInfo& screenType, const ShowScreenOptions& options = {});
    void Show(std::string_view screenTypeName, const ShowScreenOptions& options = {});

    template <std::derived_from<CoreBaseScreen> Screen>
    void Show(const ShowScreenOptions& options = {})
    {
        Show(TypeOf<Screen>(), options);
    }

    // Panels. Any number may be open; none becomes the active screen or enters the history.

    void PresentPanel(Ref<CoreBasePanel> panel, std::shared_ptr<BaseViewModel> viewModel = {},
                      const ShowScreenOptions& options = {}, bool reversed = false);
    void HidePanel(Ref<CoreBasePanel> panel, const ShowScreenOptions& options = {}, bool reversed = false);

    void OpenPanel(const TypeInfo* type, std::shared_ptr<BaseViewModel> model = {},
                   const ShowScreenOptions& options = {});
    void OpenPanel(std::string_view typeName, std::shared_ptr<BaseViewModel> model = {});
    void ClosePanel(const TypeInfo* type, const ShowScreenOptions& options = {});

    template <std::derived_from<CoreBasePanel> Panel>
    void OpenPanel(std::shared_ptr<BaseViewModel> model = {})
    {
        OpenPanel(&TypeOf<Panel>(), std::move(model));
    }

    template <std::derived_from<CoreBasePanel> Panel>
    void ClosePanel()
    {
        ClosePanel(&TypeOf<Panel>());
    }

    template <std::derived_from<CoreBasePanel> Panel>
    bool IsPanelOpen()
    {
        const Ref<Panel> panel = GetPanel<Panel>();
        return panel && panel->IsScreenActive;
    }

    /// The screens, panels and the ways between them, as the Mermaid text that the dashboard draws.
    std::string GenerateFlowchart();

    static void Describe(Type<ScreenManager>& type);

private:
    std::shared_ptr<UIWiring> Wire(const TypeInfo& screenType);
    void StartWith(const TypeInfo& screenType, const ShowScreenOptions& options);

    template <class Screen>
    std::size_t Register(Registry<Screen>& registry, std::string_view kind, std::string_view typeKind);
    template <class Screen>
    Ref<Screen> Find(const Registry<Screen>& registry, const TypeInfo* type);
    void LoadStylesheets(std::string successMessage);
    void TakeUpFirstRules();
    void RegisterCommands();
    void RegisterFlowCommand(std::string id, void (ScreenManager::*step)(const std::string&));
    void ShowByName(const std::string& typeName) { Show(typeName); }
    void TogglePanel(const std::string& typeName);
    void PublishFlowchart();
    void LogFlow(std::string_view what, std::string_view name) const;

    void DismissActiveScreen(const Ref<CoreBaseScreen>& next, const Transition* nextIn,
                             const ShowScreenOptions& options, bool reversed);
    void DoHideAndTransitions(CoreBaseScreen& active, CoreBaseScreen& next, const Ref<CoreMasterScreen>& activeMaster,
                              const ShowScreenOptions& options, bool reversed);
    void PostHideScreenImmediately(CoreBaseScreen& screen, const CoreBaseScreen& next);
    void ShowMaster(Ref<CoreMasterScreen> master);
    void BringIn(CoreBaseScreen& screen, Transition* transition, bool reversed);

    Ref<CoreBaseScreen> previousScreen;
    Ref<CoreBaseScreen> startingScreen;
    bool screenManagerStarted = false;
    /// The wait of an outgoing screen for an in-transition that has a delay.
    RoutineHandle pendingHide;
    std::string flowchartBuilder;
};

} // namespace Quor
