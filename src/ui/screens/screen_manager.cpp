// The screen manager's life and its registries. Presenting, and what the dashboard sees, are in the files beside this.
#include "ui/screens/screen_manager.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "foundation/scene/game_object_utils.hpp"
#include "kernel/startup/base_engine.hpp"
#include "ui/animations/ui_animation_manager.hpp"
#include "ui/styles/style_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Quor
{
namespace
{

Ref<CoreBasePanel> PanelNamed(const ScreenManager::Registry<CoreBasePanel>& panels, std::string_view typeName)
{
    // A linear search, since the registry's keys are types and not names. The first match wins.
    const auto found = std::ranges::find_if(panels, [&](const auto& entry) { return entry.first->Name() == typeName; });
    return found == panels.end() ? nullptr : found->second;
}

void ReportMissingPanel(std::string_view typeName)
{
    Log::Error(fmt::format("[screen-manager] Cannot display panel of type {}", typeName));
}

} // namespace

void ScreenManager::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    // A lookup that comes before OnBegin then registers the screens on demand.
    IsDirty = true;
    Styles = Make<StyleManager>(Ref(this));
}

void ScreenManager::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    Styles->ScreenManager = this;
    // Another active scene brings other screen objects, so the registries are filled again.
    GetWorld().Scenes().ActiveSceneChanged.Add(*this, [this](Scene&) { RegisterScreens(); });
    RegisterScreens();
    // Set when StartWith was called before this hook; until now the screen was only kept.
    if (startingScreen)
        PresentScreen(startingScreen);
    screenManagerStarted = true;
    RegisterCommands();
}

void ScreenManager::OnTick()
{
    CoreBaseBehaviour::OnTick();
    if (!GetWorld().Get<Input>().BackWentDown())
        return;

    // A copy, because the callback may replace itself.
    if (const auto callback = OnBackActionPressed)
        callback();
    // Read after the callback has run, so if the callback changes the active screen, the new one
    // receives the back action.
    if (ActiveScreen)
        ActiveScreen->DispatchAction(CoreBaseScreen::ACTION_BACK);
}

void ScreenManager::RegisterScreens()
{
    // Only starts the load. When it finishes, its callback goes through the registries that are
    // filled below.
    LoadStylesheets("Style sheets loaded successfully");
    const std::size_t screenCount = Register(Screens, "screen", "screen");
    Register(MasterScreens, "master screen", "screen");
    Register(Panels, "panel", "panel");
    PublishFlowchart();
    IsDirty = false;
    Log::Message(fmt::format("[screen-manager] Registered panel {} screens", screenCount));
}

void ScreenManager::Refresh()
{
    LoadStylesheets("Style sheets refreshed successfully");
    if (ActiveScreen)
        ActiveScreen->Refresh();
    PublishFlowchart();
}

Ref<CoreBaseScreen> ScreenManager::GetScreen(const TypeInfo* type)
{
    return Find(Screens, type);
}

Ref<CoreMasterScreen> ScreenManager::GetMasterScreen(const TypeInfo* type)
{
    return Find(MasterScreens, type);
}

Ref<CoreBasePanel> ScreenManager::GetPanel(const TypeInfo* type)
{
    return Find(Panels, type);
}

Ref<CoreBasePanel> ScreenManager::GetPanel(std::string_view typeName)
{
    // Lookups by type do this in Find; a lookup by name has to do it here.
    if (IsDirty)
        RegisterScreens();
    return PanelNamed(Panels, typeName);
}

void ScreenManager::Show(const Ref<CoreBaseScreen>& screen, const ShowScreenOptions& options)
{
    PresentScreen(screen, options);
}

void ScreenManager::Show(const TypeInfo& screenType, const ShowScreenOptions& options)
{
    if (const auto* screen = Screens.Find(&screenType))
        PresentScreen(*screen, options);
    else
        LogFlow("Cannot display screen", screenType.Name());
}

void ScreenManager::Show(std::string_view screenTypeName, const ShowScreenOptions& options)
{
    // Collected before anything is presented, because presenting can lead to a lookup that clears
    // and refills Screens during the iteration.
    std::vector<Ref<CoreBaseScreen>> matches;
    for (const auto& [type, screen] : Screens)
    {
        if (type->Name() == screenTypeName)
            matches.push_back(screen);
    }
    // If several classes share the name, they are all presented, one after the other.
    for (const Ref<CoreBaseScreen>& screen : matches)
        PresentScreen(screen, options);
    if (matches.empty())
        LogFlow("Cannot display screen", screenTypeName);
}

void ScreenManager::OpenPanel(const TypeInfo* type, std::shared_ptr<BaseViewModel> model,
                              const ShowScreenOptions& options)
{
    // A null type opens nothing and reports nothing; a class without a registered panel is an
    // error.
    if (const Ref<CoreBasePanel> panel = GetPanel(type))
        PresentPanel(panel, std::move(model), options);
    else if (type)
        ReportMissingPanel(type->Name());
}

void ScreenManager::OpenPanel(std::string_view typeName, std::shared_ptr<BaseViewModel> model)
{
    if (const Ref<CoreBasePanel> panel = PanelNamed(Panels, typeName))
        PresentPanel(panel, std::move(model));
    else
        ReportMissingPanel(typeName);
}

void ScreenManager::ClosePanel(const TypeInfo* type, const ShowScreenOptions& options)
{
    if (const Ref<CoreBasePanel> panel = GetPanel(type))
        HidePanel(panel, options);
    else if (type)
        ReportMissingPanel(type->Name());
}

void ScreenManager::Describe(Type<ScreenManager>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Field("ViewModels", &ScreenManager::ViewModels, InjectAttribute{})
        .Field("Animations", &ScreenManager::Animations, InjectAttribute{});
}

std::shared_ptr<UIWiring> ScreenManager::Wire(const TypeInfo& screenType)
{
    auto wiring = std::make_shared<UIWiring>();
    wiring->ScreenManager = this;
    wiring->WithScreen(screenType);
    // The registry and the caller share one object, so what the caller adds to the returned wiring
    // still counts, up to the moment when the screen copies it in ApplyWirings. Each class should
    // be wired once, as the key is taken after that.
    Wirings.TryAdd(&screenType, wiring);
    return wiring;
}

void ScreenManager::StartWith(const TypeInfo& screenType, const ShowScreenOptions& options)
{
    // Registers the screens first when the registries are dirty, so this also works before
    // OnBegin.
    const Ref<CoreBaseScreen> screen = GetScreen(&screenType);
    if (!screen)
    {
        Log::Error(fmt::format("[screen-manager] Cannot start with screen {} because it is not registered",
                               screenType.Name()));
        return;
    }
    startingScreen = screen;
    // Before OnBegin has finished, the screen is only remembered, and OnBegin presents it.
    if (screenManagerStarted)
        PresentScreen(screen, options);
}

template <class Screen>
std::size_t ScreenManager::Register(Registry<Screen>& registry, std::string_view kind, std::string_view typeKind)
{
    const auto found = Utils::GameObjectUtils::FindObjectsOfTypeAll<Screen>(GetWorld());
    // Cleared before refilling, so that screens which no longer exist drop out.
    registry.Clear();
    for (const Ref<Screen>& screen : found)
    {
        const TypeInfo& type = screen->GetType();
        // One object per class: the first one found is kept, and each further one is reported as
        // an error.
        if (registry.TryAdd(&type, screen))
            LogFlow(fmt::format("Registered {} {} with scene node", kind, type.Name()), screen->Name());
        else
        {
            Log::Error(fmt::format("[screen-manager] Could not register {} {} with {} type {}. Possible duplicate.",
                                   kind, screen->Name(), typeKind, type.Name()));
        }
    }
    // Counts the objects found, not the entries. Two objects of one class and one of another give
    // 3, with 2 entries in the registry.
    return found.size();
}

template <class Screen>
Ref<Screen> ScreenManager::Find(const Registry<Screen>& registry, const TypeInfo* type)
{
    // The parameter refers to one of the manager's own registries, which RegisterScreens refills,
    // so the lookup below already sees the new entries. A null type does not trigger a
    // registration.
    if (type && IsDirty)
        RegisterScreens();
    const Ref<Screen>* found = registry.Find(type);
    return found ? *found : nullptr;
}

void ScreenManager::LoadStylesheets(std::string successMessage)
{
    // Covers a call that comes before OnCreate has made the style manager.
    if (!Styles)
        Styles = Make<StyleManager>(Ref(this));
    // The rules arrive some frames later, and the screens that were styled without them are styled again then.
    Styles->LoadStylesheets(StylesheetsFolder)
        .Then(
            [manager = Ref(this), message = std::move(successMessage)](const Result<>& result)
            {
                if (result.IsOk())
                    Log::Message(message);
                else
                    Log::Error(result.Message);
                // Called after a failed load too. Each screen checks for itself whether rules are
                // installed and whether it is owed a styling.
                if (manager)
                    manager->TakeUpFirstRules();
            })
        .Catch(Log::Exception);
}

void ScreenManager::TakeUpFirstRules()
{
    const auto takeUp = [](const auto& registry)
    {
        for (const auto& [type, screen] : registry)
        {
            // A registered screen may have been destroyed since the last registration.
            if (screen)
                screen->TakeUpFirstRules();
        }
    };
    takeUp(MasterScreens);
    takeUp(Screens);
    takeUp(Panels);
}

void ScreenManager::LogFlow(std::string_view what, std::string_view name) const
{
    if (BaseEngine()->Configuration()->Logging.DisplayUIFlowLogs)
        Log::Message(fmt::format("[screen-manager] {} {}", what, name));
}

} // namespace Quor
