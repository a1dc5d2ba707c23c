// Loads the packaged style sheets and keeps their rules for the screens of one screen manager. Make one with
// `Make<StyleManager>(screenManager)`. Main thread only.
#pragma once

#include "foundation/promises/promise.hpp"
#include "foundation/results/result.hpp"
#include "ui/css/parser.hpp"
#include "ui/styles/style_activator.hpp"
#include "ui/styles/style_parser.hpp"
#include "ui/styles/style_tagger.hpp"

namespace Quor
{

struct ParsedStylesheets;

class StyleManager : public CoreBase
{
public:
    explicit StyleManager(Ref<Quor::ScreenManager> screenManager);

    /// One for each selector, in the order of first appearance.
    std::vector<UIStyle> StyleRules;
    Quor::StyleParser StyleParser;
    std::shared_ptr<Quor::StyleActivator> StyleActivator;
    Ref<Quor::ScreenManager> ScreenManager;
    Css::Parser CorvelParser;
    Quor::StyleTagger StyleTagger;

    /// Reads and parses, on other threads, the sheets that "stylesheets.idx" lists in that folder of the packaged data.
    /// Their rules are installed, and the promise is settled, on the main thread as the first frame begins that finds
    /// the reading done. No frame waits for it: even local files may take a frame or two, a download the frames it
    /// needs, and the screens of the screen manager are styled again when the first rules arrive.
    ///
    /// A load that fails, or finds no index, leaves the rules as they are. One that outlasts this manager or its screen
    /// manager is dropped, and its promise is never settled.
    IPromise<Result<>> LoadStylesheets(const std::string& folder);

    /// Parses the joined text of those files and installs its rules, at once.
    IPromise<Result<>> ParseCorvel(std::string_view text, const std::vector<std::string>& files = {},
                                   std::string_view folder = {});

    /// Compares exactly; null when there is no such rule. The next load ends the rule's life.
    const UIStyle* GetStylesheetStyle(std::string_view selector, std::string_view modifier = {}) const;

    /// Whether a load or a parse has installed rules yet, even an empty set. Until then, a styled element has no rule.
    bool HasInstalledRules() const { return hasInstalledRules; }

private:
    friend class StyleTagger;
    class PendingLoad;

    std::shared_ptr<StyleManager> Shared();
    Result<> Install(const ParsedStylesheets& sheets);

    bool hasInstalledRules = false;
};

} // namespace Quor
