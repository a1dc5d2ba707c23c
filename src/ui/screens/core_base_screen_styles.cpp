// How a screen styles its elements.
#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/ui_utils.hpp"
#include "ui/styles/style_context.hpp"
#include "ui/styles/style_manager.hpp"

#include <fmt/format.h>

#include <chrono>

namespace Quor
{
namespace
{

constexpr std::string_view TopicModifier = ":topic";
constexpr float DefaultTopicSeconds = 0.5f;

std::string TopicOf(std::string_view modifier)
{
    // Removes the prefix and all parentheses, so ":topic(score)" becomes "score".
    return ReplaceAll(ReplaceAll(ReplaceAll(modifier, TopicModifier, ""), "(", ""), ")", "");
}

} // namespace

void CoreBaseScreen::ApplyStyles(const std::string& modifier)
{
    // A screen that has never been active has nothing on show, and no manager yet.
    if (!ScreenManager || !ScreenManager->Styles)
        return;

    // Recorded only when there is a style manager, so it names the last styling that was really
    // attempted.
    styledState = modifier;
    const auto start = std::chrono::steady_clock::now();
    // A master screen uses the shared manager even while the game is not playing.
    if (GetWorld().IsPlaying() || IsMaster())
        StyleElements(*ScreenManager->Styles, modifier);
    else
        PreviewStyles(modifier);

    if (LogsFlow() && !IsMaster())
    {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        Log::Message(fmt::format("[ui] ApplyStyles on {} {} took {}ms", Name(), modifier,
                                 std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    }
}

void CoreBaseScreen::TakeUpFirstRules()
{
    // Copied first, because TakeUpFirstBaseStyle applies the empty modifier and so overwrites
    // styledState.
    const std::string state = styledState;
    // The base style is taken up in either case. If the first frame on show is still to come,
    // OnFirstFrame adds the ":show" style and the topics, and doing it here as well would apply
    // them twice.
    if (!TakeUpFirstBaseStyle() || (IsScreenActive && !firstFrameHit))
        return;
    if (!state.empty())
        ApplyStyles(state);
    if (IsScreenActive)
        SetupStyles();
}

bool CoreBaseScreen::TakeUpFirstBaseStyle()
{
    // When the object is inactive or the rules are still missing, styledBeforeRules stays set and
    // the styling remains owed.
    if (!styledBeforeRules || !ScreenManager || !ScreenManager->Styles || !ScreenManager->Styles->HasInstalledRules() ||
        !GetObject().ActiveInHierarchy())
        return false;
    styledBeforeRules = false;
    ApplyStyles("");
    return true;
}

void CoreBaseScreen::SetupStyles()
{
    for (const Ref<StyleContext>& element : GetComponentsInChildren<StyleContext>())
    {
        // Makes repeated calls harmless: without it, each Refresh would add another subscription
        // to the same topic.
        element->Unsubscribe();
        if (!element->Style)
            continue;
        for (const auto& [modifier, style] : element->Style->PseudoStyles)
        {
            if (!modifier.starts_with(TopicModifier))
                continue;
            // The subscription uses the bare topic, while the callback keeps the full modifier,
            // since that is the key of the pseudo-style. The callback may run after the screen or
            // the element is gone, hence its check.
            element->Subscribe(TopicOf(modifier),
                               [screen = Ref(this), element, key = modifier]
                               {
                                   if (screen && element)
                                       screen->ShowTopicStyle(element, key);
                               });
        }
    }
}

void CoreBaseScreen::StyleElements(StyleManager& styles, const std::string& modifier)
{
    // The elements are styled all the same, but the screen notes that it must be styled again once
    // rules arrive.
    if (!styles.HasInstalledRules())
        styledBeforeRules = true;
    styles.StyleTagger.TagObject(GetObject());
    for (const Ref<StyleContext>& element : GetComponentsInChildren<StyleContext>())
    {
        if (!element)
            continue;
        // The screen that a master frames styles its own elements.
        if (!IsMaster() || !UIUtils::InsideScreen(element->GetObject()))
            element->Apply(modifier);
        else if (LogsFlow())
            Log::Message("[ui] Skipped " + element->Name());
    }
}

void CoreBaseScreen::PreviewStyles(const std::string& modifier)
{
    const auto styles = Make<StyleManager>(ScreenManager);
    styles->LoadStylesheets(Quor::ScreenManager::StylesheetsFolder)
        .OwnedBy(*this)
        .Then(
            [this, styles, modifier](const Result<>& result)
            {
                if (result.IsOk())
                    Log::Message("Stylesheets loaded successfully");
                else
                    Log::Error(result.Message);
                // Also runs after a failed load, with whatever rules this manager then holds.
                StyleElements(*styles, modifier);
            })
        .Catch(Log::Exception);
}

void CoreBaseScreen::ShowTopicStyle(const Ref<StyleContext>& element, const std::string& modifier)
{
    const UIStyle* style = element->Style ? element->Style->GetPseudoStyle(modifier) : nullptr;
    // The topic's style stays for its TriggerDelay, or for half a second when it has none. A style
    // with a TriggerDelay of 2 gives way after two seconds.
    const float seconds = style ? style->TriggerDelay.value_or(DefaultTopicSeconds) : DefaultTopicSeconds;
    element->Apply(modifier);
    Invoke(
        [element]
        {
            // The element may have been destroyed during the wait.
            if (element)
                element->Apply();
        },
        seconds);
}

} // namespace Quor
