// The base of every page of the user interface, placed on the page's root object. The ScreenManager shows and hides it;
// the screen itself takes its wiring, makes its transitions, styles its elements and follows its view model.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"
#include "ui/models/view_models_repository.hpp"
#include "ui/screens/screen_actions.hpp"
#include "ui/screens/show_screen_options.hpp"
#include "ui/screens/ui_hook.hpp"
#include "ui/transitions/transition_attributes.hpp"
#include "ui/wiring/ui_action.hpp"

#include <deque>

namespace Vessa
{
class Canvas;
}

namespace Quor
{

class CoreMasterScreen;
class StyleContext;
class StyleManager;

class CoreBaseScreen : public CoreBaseBehaviour
{
public:
    static constexpr std::string_view ACTION_BACK = "screen.back";

    Quor::ScreenActions ScreenActions{this};
    /// Empty until the object has been active once.
    Ref<Quor::ScreenManager> ScreenManager;
    std::shared_ptr<Transition> InTransition;
    std::shared_ptr<Transition> OutTransition;
    std::shared_ptr<BaseViewModel> ViewModel;
    /// Those of its last presentation.
    ShowScreenOptions ScreenOptions;
    Ref<CoreMasterScreen> MasterScreen;
    std::vector<ActionMapping> ActionMappings;
    std::vector<std::shared_ptr<IUIAction>> ScheduledActions;
    /// A deque, so that the references that Hook hands out stay valid.
    std::deque<UIHook> Hooks;
    bool IsWired = false;
    /// True between Show and Hide. Its object stays active for longer, while the out-transition plays.
    bool IsScreenActive = false;
    bool PushInHistory = true;
    /// Where it goes back to once it is hidden.
    Ref<Transform> OriginalParent;
    Ref<Canvas> ParentCanvas;
    /// Seconds of game time between dispatching an action and running it.
    float ActionDelay = 0;
    /// Once it is set, the creation hook no longer hides the screen.
    bool WasHiddenInStart = false;

    /// Also initialises each member whose class implements IView, since a hidden view gets no creation hook.
    void OnCreate() override;
    void OnBegin() override;
    void OnTick() override;

    /// Copies the wiring of its class from the manager, unless it has done so before.
    virtual void ApplyWirings();
    void EnsureWired() { ApplyWirings(); }

    // Called once, at creation: for connecting buttons to actions, and for recording hooks.
    virtual void WireActions() {}
    virtual void HookElements() {}

    // The steps of a presentation and of a hide, in the order in which the manager takes them.
    virtual void OnPrepareShow(bool reversed, Transition* transition);
    virtual void Show();
    virtual void OnDisplayed() {}
    virtual void Hide();
    virtual void OnPostHide();
    using CoreBaseBehaviour::Hide;

    /// Shows the view model's data: at a presentation, and in the frame after the model has changed.
    virtual void ProcessModel() {}

    /// Takes up the style rules that are installed now.
    virtual void Refresh();

    /// In its first frame after each Show.
    virtual void OnFirstFrame();

    /// Makes the transitions that its class declares.
    void ProcessAttributes();
    void SetInTransition(std::shared_ptr<Transition> transition) { InTransition = std::move(transition); }
    void SetOutTransition(std::shared_ptr<Transition> transition) { OutTransition = std::move(transition); }

    /// Runs everything that is mapped to the action's text. While a delayed action waits, others are refused.
    void DispatchAction(const Value& action);
    void MapAction(ActionMapping mapping) { ActionMappings.push_back(std::move(mapping)); }

    /// Null for no component.
    UIHook* Hook(const Ref<const Component>& component);

    /// Gives each active element its base style, or with a modifier such as ":show" that pseudo-style.
    void ApplyStyles(const std::string& modifier);

    /// Subscribes each active element afresh to the topics that its style names.
    void SetupStyles();

    /// Styles the screen again, once style rules are installed, when it was styled before there were any, as if the
    /// rules had been there all along: its base style, then the style of the state that it is in (":show" on show,
    /// none after a refresh, ":hide" while it plays its way out), and its topics when it is on show. A screen that is
    /// not active now takes up its base style when it is next shown, and one whose first frame on show is still to
    /// come takes its ":show" style then.
    void TakeUpFirstRules();

    /// The outermost active one, on its object or above.
    Ref<Canvas> GetCanvas() const;

    /// Notes the OriginalParent. Only the first call counts, which comes before anything has moved the screen.
    void RememberParent();
    void ReturnToOriginalParent();

    static void Describe(Type<CoreBaseScreen>& type);

protected:
    /// The screen's own model when it is of that class; otherwise the repository's, as dirty as the screen's own.
    std::shared_ptr<BaseViewModel> ViewModelAs(const TypeInfo& type) const;

    bool firstFrameHit = false;

private:
    /// Whether styles were applied while the manager had no rules yet, and are owed again.
    bool styledBeforeRules = false;
    /// The modifier of the styles applied last, which the first rules give again.
    std::string styledState;
    template <TransitionType Kind>
    void MakeDeclaredTransition(std::shared_ptr<Transition>& transition);
    void InitializeViews();
    void PublishViewModels() const;
    bool LogsFlow() const;
    bool IsMaster() const;

    /// The base style, when the first rules have come since the screen was styled without any.
    bool TakeUpFirstBaseStyle();
    void StyleElements(StyleManager& styles, const std::string& modifier);
    /// While a tool edits the scene, each styling reads the sheets afresh with a manager of its own.
    void PreviewStyles(const std::string& modifier);
    void ShowTopicStyle(const Ref<StyleContext>& element, const std::string& modifier);

    RoutineHandle blockingAction;
    bool remembersParent = false;
};

/// A screen, of either kind, that knows the class of its view model.
template <std::derived_from<CoreBaseScreen> Screen, std::derived_from<BaseViewModel> Model>
class TypedScreen : public Screen
{
public:
    std::shared_ptr<Model> ViewModel() const
    {
        return std::static_pointer_cast<Model>(this->ViewModelAs(TypeOf<Model>()));
    }
};

template <class Model>
using CoreBaseScreenOf = TypedScreen<CoreBaseScreen, Model>;

} // namespace Quor
