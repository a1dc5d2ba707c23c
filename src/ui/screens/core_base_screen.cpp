// The screen's life, wiring and actions. Its styling is in the file beside this one.
#include "ui/screens/core_base_screen.hpp"

#include "engine/engine.hpp"
#include "engine/types/serialization.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "kernel/components/view.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/reflection/class_member.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"
#include "ui/screens/screen_manager.hpp"

#include <fmt/format.h>

namespace Quor
{

void CoreBaseScreen::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    ProcessAttributes();
    WireActions();
    ParentCanvas = GetCanvas();
    // The flag changes only when the setting is on. The exchange makes this a single event, so
    // later activations are left alone.
    if (BaseEngine()->Configuration()->UI.HideScreenInAwake && !std::exchange(WasHiddenInStart, true))
        GetObject().SetActive(false);
    Log::Guard([this] { InitializeViews(); });
    HookElements();
}

void CoreBaseScreen::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    // An action dispatched before this hook may already have wired the screen.
    if (!IsWired)
        ApplyWirings();
    ApplyStyles("");
    // Has no effect when OnPrepareShow has already noted the parent.
    RememberParent();
}

void CoreBaseScreen::OnTick()
{
    if (!IsScreenActive)
        return;

    // Set first, so that a style that fails does so once and not in every frame.
    if (!std::exchange(firstFrameHit, true))
        OnFirstFrame();

    // The local copy keeps the model alive, and the flag is cleared on the model that was
    // processed even if ProcessModel puts another one in ViewModel.
    if (const auto model = ViewModel; model && model->IsDirty)
    {
        PublishViewModels();
        ProcessModel();
        // The frame around the screen gets the same chance to show the changed data.
        if (MasterScreen)
            MasterScreen->ProcessModel();
        // Cleared last, so that both ProcessModel calls still see the model as dirty, also through
        // ViewModelAs, which copies the flag. If one of them throws, the flag stays set.
        model->IsDirty = false;
    }
}

void CoreBaseScreen::ApplyWirings()
{
    // Without a manager the screen stays unwired, and a later call tries again.
    if (IsWired || !ScreenManager)
        return;

    const auto* found = ScreenManager->Wirings.Find(&GetType());
    if (!found)
    {
        // Master screens and panels may do without a wiring, so the warning is for plain screens
        // only.
        if (!IsMaster() && !GetType().IsA<CoreBasePanel>())
            Log::Warning("[screen-manager] No wiring found for screen " + GetType().Name());
        // IsWired stays false here, so the next dispatched action looks for a wiring again.
        return;
    }

    const UIWiring& wiring = **found;
    // Both lists are copied over the screen's own. Mappings added before this point are replaced,
    // and later changes to the wiring's lists do not reach a screen that is already wired.
    ActionMappings = wiring.ActionMappings;
    ScheduledActions = wiring.ScheduledActions;
    // A panel is wired only after it has been opened, and must not lose the model that it was opened with.
    if (!ViewModel || !IsScreenActive)
        ViewModel = ScreenManager->ViewModels->Get(wiring.ViewModel);
    // When the manager's registries are dirty, this lookup registers all screens first.
    MasterScreen = ScreenManager->GetMasterScreen(wiring.MasterScreen);
    PushInHistory = wiring.PushInHistory;
    ActionDelay = wiring.ActionDelay;
    IsWired = true;
}

void CoreBaseScreen::OnPrepareShow(bool reversed, Transition* transition)
{
    RememberParent();
    GetObject().SetActive(true);
    if (transition)
        transition->Prepare(*RectTransform(), transition->DirectionWhen(reversed));
    // Runs over a copy, because an action may change the list, for example by having the screen
    // wired.
    for (const auto& action : std::vector(ScheduledActions))
        action->Execute();
}

void CoreBaseScreen::Show()
{
    IsScreenActive = true;
    // Has the data shown at each presentation, even when nothing in the model has changed since
    // the last one.
    if (ViewModel)
        ViewModel->NotifyDirty();
}

void CoreBaseScreen::Hide()
{
    // The next Show then gets a first frame of its own, with the ":show" style.
    firstFrameHit = false;
    IsScreenActive = false;
    // The object is still active at this point, so its elements can take the style. OnPostHide
    // switches it off later.
    ApplyStyles(":hide");
}

void CoreBaseScreen::OnPostHide()
{
    GetObject().SetActive(false);
}

void CoreBaseScreen::Refresh()
{
    SetupStyles();
    ApplyStyles("");
}

void CoreBaseScreen::OnFirstFrame()
{
    // A screen that was styled before there were rules needs its base style first, so that ":show"
    // is applied on top of it and not the other way round.
    TakeUpFirstBaseStyle();
    ApplyStyles(":show");
    SetupStyles();
}

void CoreBaseScreen::ProcessAttributes()
{
    MakeDeclaredTransition<TransitionType::In>(InTransition);
    MakeDeclaredTransition<TransitionType::Out>(OutTransition);
}

void CoreBaseScreen::DispatchAction(const Value& action)
{
    const std::string id = action.ToString();
    // Only a delayed action leaves a running handle. With an ActionDelay of 0.5, a second dispatch
    // 0.2 seconds after the first is dropped, not queued.
    if (blockingAction.IsRunning())
    {
        Log::Warning(fmt::format(
            "Cannot dispatch {}'s action \"{}\" because the action is blocked until it executes after {} seconds.",
            Name(), id, ActionDelay));
        return;
    }

    if (!IsWired)
        ApplyWirings();
    if (LogsFlow())
        Log::Message("[screen] Dispatching action " + id);
    // Buttons in the frame dispatch to the master screen. It takes over the delay of the screen it
    // frames, so that both react equally fast. This must come before the loop, which reads
    // ActionDelay.
    if (ScreenManager && ScreenManager->ActiveMasterScreen && ScreenManager->ActiveScreen)
        ScreenManager->ActiveMasterScreen->ActionDelay = ScreenManager->ActiveScreen->ActionDelay;

    // A copy again: an executed action may lead to ApplyWirings or MapAction, which would
    // invalidate the iteration.
    for (const ActionMapping& mapping : std::vector(ActionMappings))
    {
        // The loop does not stop at the first match, so several mappings with the same id all run,
        // in the order in which they were added.
        if (mapping.Id != id)
            continue;
        if (ActionDelay == 0)
            mapping.Action->Execute();
        else
            blockingAction = Invoke([delayed = mapping.Action] { delayed->Execute(); }, ActionDelay);
    }
}

UIHook* CoreBaseScreen::Hook(const Ref<const Component>& component)
{
    return component ? &Hooks.emplace_back(component->GetObject()) : nullptr;
}

Ref<Canvas> CoreBaseScreen::GetCanvas() const
{
    Ref<Canvas> outermost;
    for (const SceneObject* object = &GetObject(); object; object = object->Parent())
    {
        // The walk goes upwards and overwrites earlier hits. With one active canvas on the screen
        // and another on its grandparent, the grandparent's is returned; with none, the result is
        // empty.
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
            outermost = canvas;
    }
    return outermost;
}

void CoreBaseScreen::RememberParent()
{
    // The flag is set even when there is no parent, so that an empty OriginalParent then means the
    // top level of the scene.
    if (!std::exchange(remembersParent, true) && GetObject().Parent())
        OriginalParent = GetObject().Parent()->GetTransform();
}

void CoreBaseScreen::ReturnToOriginalParent()
{
    SceneObject* parent = OriginalParent ? &OriginalParent->GetObject() : nullptr;
    // Without the flag, a screen whose parent was never noted would be moved to the top level.
    if (remembersParent && parent != GetObject().Parent())
        GetObject().SetParent(parent);
}

void CoreBaseScreen::Describe(Type<CoreBaseScreen>& type)
{
    type.Base<CoreBaseBehaviour>().Field("ScreenManager", &CoreBaseScreen::ScreenManager, InjectAttribute{});
}

std::shared_ptr<BaseViewModel> CoreBaseScreen::ViewModelAs(const TypeInfo& type) const
{
    if (ViewModel && Instance::Of(*ViewModel).CastTo(type))
        return ViewModel;

    // This path needs ScreenManager, so a screen whose own model is missing or of another class
    // must not ask before the manager is set.
    auto shared = ScreenManager->ViewModels->Get(&type);
    if (ViewModel)
        shared->IsDirty = ViewModel->IsDirty;
    return shared;
}

template <TransitionType Kind>
void CoreBaseScreen::MakeDeclaredTransition(std::shared_ptr<Transition>& transition)
{
    const auto* declared = GetType().FindAttribute<TransitionAttribute<Kind>>();
    // Without the attribute, a transition that was set by other means stays as it is.
    if (!declared)
        return;

    // An attribute that names no transition class is different from no attribute: it clears the
    // transition.
    transition = declared->Transition ? declared->Transition().Create().template As<Transition>() : nullptr;
    if (!transition)
        return;
    transition->Duration = declared->Duration;
    transition->Delay = declared->Delay;
    transition->GapLessDelay = declared->GapLessDelay;
    transition->Direction = declared->Direction;
    transition->Easing = declared->Easing;
    transition->TransitionType = Kind;
    transition->Configure(ScreenManager, this, nullptr);
}

void CoreBaseScreen::InitializeViews()
{
    for (const MemberInfo* member : GetType().Members())
    {
        const TypeInfo& held = ClassField(*member).MemberType();
        // Both are needed: IView marks the member as a view, and CoreBaseBehaviour provides the
        // calls used below.
        if (!held.IsA<IView>() || !held.IsA<CoreBaseBehaviour>())
            continue;
        const auto view = member->GetValue(Instance::Of(*this)).As<Ref<CoreBaseBehaviour>>();
        // A view whose own creation hook has already run must not be initialised twice.
        if (!view->IsCreated())
            view->InternalInitialize();
    }
}

void CoreBaseScreen::PublishViewModels() const
{
    // Checked first, because the whole repository is serialised below each time a model has
    // changed.
    if (!BaseEngine()->Configuration()->Analyzer.Enabled)
        return;
    try
    {
        Engine()->Analyzer->SetValue("ui_flow_models",
                                     Serialize(ScreenManager->ViewModels->ToDictionary(), {.Indented = true}));
    }
    catch (const std::exception&)
    {
        // A model that the dashboard cannot show is no reason to keep it from the player.
        return;
    }
}

bool CoreBaseScreen::LogsFlow() const
{
    return BaseEngine()->Configuration()->Logging.DisplayUIFlowLogs;
}

bool CoreBaseScreen::IsMaster() const
{
    return GetType().IsA<CoreMasterScreen>();
}

} // namespace Quor
