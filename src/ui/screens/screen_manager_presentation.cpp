// How the screen manager shows and hides screens and panels.
#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "kernel/startup/base_engine.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Quor
{
namespace
{

using SharedTransition = std::shared_ptr<Transition>;

// Takes the first that is set: the call's, then the screen's own, then the configured default.
// Null when none is, and callers then show or hide without animation.
SharedTransition Choose(const SharedTransition& asked, const SharedTransition& own, const SharedTransition& otherwise)
{
    return asked ? asked : own ? own : otherwise;
}

// Gives the screen's model to its master screen as well, so both work from the same data. Without
// a model neither is processed. The local copy keeps the model alive should ProcessModel replace
// it, and the dirty mark is cleared only after both have run.
void ProcessModelOf(CoreBaseScreen& screen)
{
    const auto model = screen.ViewModel;
    if (!model)
        return;
    screen.ProcessModel();
    if (screen.MasterScreen)
    {
        screen.MasterScreen->ViewModel = model;
        screen.MasterScreen->ProcessModel();
    }
    model->IsDirty = false;
}

/// An out-transition that is still playing would otherwise end by hiding a screen that has been presented again.
void StopLeaving(const CoreBaseScreen& screen)
{
    Tweens::Kill(screen.GetTransform());
    if (const Ref<CanvasGroup> group = screen.GetComponent<CanvasGroup>())
        Tweens::Kill(*group);
}

void FinishHiding(CoreBaseScreen& screen)
{
    screen.OnPostHide();
    screen.ReturnToOriginalParent();
}

// Moves the screen away by the full screen size: 1920 by 1080 gives the anchored position (1920,
// 1080). BringIn sets it back to zero when there is no transition to do so.
void HideAtOnce(CoreBaseScreen& screen)
{
    screen.RectTransform()->SetAnchoredPosition(screen.GetWorld().ScreenSize());
    FinishHiding(screen);
}

} // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): the hooks that run meanwhile may drop the caller's options.
void ScreenManager::PresentScreen(Ref<CoreBaseScreen> screen, ShowScreenOptions options, bool reversed)
{
    if (!screen)
    {
        Log::Error("[screen-manager] Cannot present null screen");
        return;
    }
    screen->WasHiddenInStart = true;
    if (screen == ActiveScreen)
        return;

    LogFlow("Presenting screen", screen->Name());
    screen->ScreenOptions = options;
    screen->EnsureWired();
    const auto transition =
        Choose(options.InTransition, screen->InTransition, Configuration->DefaultScreenInTransition);

    // Runs while ActiveScreen still names the screen that leaves, since the history and
    // previousScreen are filled from it. ActiveScreen changes only near the end, so hooks called
    // before that still see the old one.
    DismissActiveScreen(screen, transition.get(), options, reversed);
    // Needed for the first screen: DismissActiveScreen returns early when nothing is active, and
    // so shows no master.
    if (!ActiveMasterScreen && screen->MasterScreen)
    {
        ShowMaster(screen->MasterScreen);
        screen->MasterScreen->Parent(screen);
    }

    // The configuration decides whether the model is processed before the screen is shown or just
    // after. Either way it happens before the in-transition starts.
    const bool processesModelLast = BaseEngine()->Configuration()->UI.PostShowProcessModel;
    if (!processesModelLast)
        ProcessModelOf(*screen);
    StopLeaving(*screen);
    screen->OnPrepareShow(reversed, transition.get());
    screen->Show();
    if (processesModelLast)
        ProcessModelOf(*screen);
    BringIn(*screen, transition.get(), reversed);

    ActiveScreen = screen;
    PublishFlowchart();
}

void ScreenManager::PresentPrevious()
{
    if (HistoryStack.empty())
        return;
    // Copied before the pop, which destroys the entry. With A and B in the history and C active,
    // this presents B and leaves A; C is not pushed, because the call is reversed.
    const Ref<CoreBaseScreen> screen = HistoryStack.back();
    HistoryStack.pop_back();
    PresentScreen(screen, {}, true);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the hooks that run meanwhile may drop the caller's model.
void ScreenManager::PresentPanel(Ref<CoreBasePanel> panel, std::shared_ptr<BaseViewModel> viewModel,
                                 const ShowScreenOptions& options, bool reversed)
{
    if (!panel)
    {
        Log::Error("[screen-manager] Cannot present null panel");
        return;
    }
    // A single panel that is open stays as it is, and the model passed in is not applied. Other
    // panels go through the whole presentation again.
    if (panel->IsSingle && panel->IsScreenActive)
        return;

    LogFlow("Presenting panel screen", panel->Name());
    panel->WasHiddenInStart = true;
    if (viewModel)
    {
        panel->ViewModel = viewModel;
        panel->ProcessModel();
        viewModel->IsDirty = false;
    }

    const auto transition = Choose(options.InTransition, panel->InTransition, Configuration->DefaultPanelInTransition);
    StopLeaving(*panel);
    panel->OnPrepareShow(reversed, transition.get());
    panel->Show();
    panel->GetObject().SetAsLastSibling();
    BringIn(*panel, transition.get(), reversed);
    PublishFlowchart();
}

void ScreenManager::HidePanel(Ref<CoreBasePanel> panel, const ShowScreenOptions& options, bool reversed)
{
    if (!panel)
    {
        Log::Error("[screen-manager] Cannot present null panel");
        return;
    }

    LogFlow("Hiding panel", panel->Name());
    panel->Hide();
    if (const auto out = Choose(options.OutTransition, panel->OutTransition, Configuration->DefaultPanelOutTransition))
    {
        out->Configure(this, panel, nullptr);
        out->Animate(*panel->RectTransform(), out->DirectionWhen(reversed), &CoreBaseScreen::OnPostHide);
    }
    else
        HideAtOnce(*panel);
    PublishFlowchart();
}

void ScreenManager::DismissActiveScreen(const Ref<CoreBaseScreen>& next, const Transition* nextIn,
                                        const ShowScreenOptions& options, bool reversed)
{
    // A hide that still waits belongs to an earlier presentation. If C comes while A waits out B's
    // delay, the wait is stopped, A is hidden at once, and B becomes the previous screen.
    pendingHide.Stop();
    if (previousScreen && previousScreen->GetObject().ActiveSelf())
        PostHideScreenImmediately(*previousScreen, *next);
    previousScreen = ActiveScreen;
    if (!ActiveScreen)
        return;

    if (!reversed && ActiveScreen->PushInHistory)
        HistoryStack.push_back(ActiveScreen);
    // Captured by value, because a delayed hide runs after ActiveScreen has moved on to the next
    // screen.
    const auto hide = [this, active = ActiveScreen, next, master = ActiveMasterScreen, options, reversed]
    {
        if (active && next)
            DoHideAndTransitions(*active, *next, master, options, reversed);
    };
    // With a gapless delay of 0.5 the old screen stays until that time has passed, so it fills the
    // wait for the new one. Otherwise it starts to leave before the new one is prepared.
    if (nextIn && nextIn->GapLessDelay && nextIn->Delay > 0)
        pendingHide = Invoke(hide, nextIn->Delay);
    else
        hide();
}

void ScreenManager::DoHideAndTransitions(CoreBaseScreen& active, CoreBaseScreen& next,
                                         const Ref<CoreMasterScreen>& activeMaster, const ShowScreenOptions& options,
                                         bool reversed)
{
    active.Hide();
    if (const auto out = Choose(options.OutTransition, active.OutTransition, Configuration->DefaultScreenOutTransition))
    {
        out->Configure(this, active, next);
        out->Animate(*active.RectTransform(), out->DirectionWhen(reversed), FinishHiding);
    }
    else
        PostHideScreenImmediately(active, next);

    // A master that both screens share stays up. If the next screen has none, the old master is
    // hidden and ShowMaster clears ActiveMasterScreen.
    if (next.MasterScreen != activeMaster)
    {
        if (activeMaster)
            activeMaster->Hide();
        ShowMaster(next.MasterScreen);
    }
    if (next.MasterScreen)
        next.MasterScreen->Parent(next);
}

void ScreenManager::PostHideScreenImmediately(CoreBaseScreen& screen, const CoreBaseScreen& next)
{
    HideAtOnce(screen);
    if (screen.MasterScreen && screen.MasterScreen != next.MasterScreen)
        screen.MasterScreen->Hide();
}

void ScreenManager::ShowMaster(Ref<CoreMasterScreen> master)
{
    ActiveMasterScreen = master;
    if (!master)
        return;
    master->GetObject().SetAsLastSibling();
    master->Show();
}

// Hands OnDisplayed to the transition as its callback, or calls it at once when there is none.
void ScreenManager::BringIn(CoreBaseScreen& screen, Transition* transition, bool reversed)
{
    if (transition)
    {
        transition->Configure(this, screen, nullptr);
        transition->Animate(*screen.RectTransform(), transition->DirectionWhen(reversed), &CoreBaseScreen::OnDisplayed);
    }
    else
    {
        screen.RectTransform()->SetAnchoredPosition({});
        screen.OnDisplayed();
    }
}

} // namespace Quor
