/*
 * Loads style sheets and keeps the rules that result. LoadStylesheets has them read in the
 * background, and a pending load checks once per frame whether the reading is done; ParseCorvel
 * parses a given text at once. Both end in Install, which replaces the whole set of rules.
 * Exceptions from starting a load or from parsing come back as rejected promises, so callers
 * handle them in one place.
 */
#include "ui/styles/style_manager.hpp"

#include "engine/scene/world.hpp"
#include "kernel/files/file_utils.hpp"
#include "kernel/startup/base_engine.hpp"
#include "ui/styles/stylesheet_reading.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Quor
{
/// The main thread's end of a load. It looks at the reading as each frame begins, rather than being called by it, so
/// the reading threads never hold anything that leads to the scene.
class StyleManager::PendingLoad
{
public:
    static IPromise<Result<>> Start(StyleManager& manager, const std::string& folder)
    {
        const auto load = std::make_shared<PendingLoad>(manager, folder);
        Event<>& frameBegins = World::Current().Phase(FramePhase::Input);
        // The listener holds the load, which keeps it alive until the reading is settled and the
        // listener is removed. The id is stored after Add returns, in time for the first frame
        // that needs it.
        load->listener = frameBegins.Add(
            [load, &frameBegins]
            {
                if (load->TryFinish())
                    frameBegins.Remove(load->listener);
            });
        return load->result;
    }

    // Reading starts here, as the last member initialised. Shared() needs a manager that a shared
    // pointer already owns, so a load cannot start from the manager's constructor.
    PendingLoad(StyleManager& manager, const std::string& folder)
        : owner(manager.Shared()),
          indexPath(StylesheetReading::IndexPath(folder)),
          reading(StylesheetReading::Read(manager.CorvelParser, folder))
    {
    }

private:
    // Returns true when there is nothing more to wait for. If the manager or its screen manager
    // has gone, the load ends without touching any rules; otherwise the locked pointer keeps the
    // manager alive until the rules are in.
    bool TryFinish()
    {
        const std::shared_ptr<StyleManager> manager = owner.lock();
        if (!manager || manager->ScreenManager.IsDangling())
            return true;

        // Never waits: a frame that finds the reading still under way looks again in the next one.
        if (reading.CurState() == PromiseState::Pending)
            return false;

        // The reading has been settled, so these run here and now.
        reading.Then([&](const std::optional<ParsedStylesheets>& sheets) { result.Resolve(Adopt(*manager, sheets)); },
                     [&](const std::exception_ptr& failure) { result.Reject(failure); });
        return true;
    }

    // An absent index is not a failure: the result is empty and the rules already installed stay.
    Result<> Adopt(StyleManager& manager, const std::optional<ParsedStylesheets>& sheets) const
    {
        if (sheets)
            return manager.Install(*sheets);
        Vessa::Log::Message(fmt::format(
            "[style-manager] No 'stylesheets.idx' file found at [{}]. Will not load any styles.", indexPath));
        return {};
    }

    std::weak_ptr<StyleManager> owner;
    std::string indexPath;
    IPromise<std::optional<ParsedStylesheets>> reading;
    Promise<Result<>> result;
    ListenerId listener = 0;
};

StyleManager::StyleManager(Ref<Quor::ScreenManager> screenManager)
    : StyleActivator(Make<Quor::StyleActivator>(screenManager)),
      ScreenManager(std::move(screenManager)),
      CorvelParser(Quor::StyleParser::Vocabulary()),
      StyleTagger(*this)
{
}

IPromise<Result<>> StyleManager::LoadStylesheets(const std::string& folder)
{
    Vessa::Log::Message("[style-manager] Loading stylesheets...");
    try
    {
        return PendingLoad::Start(*this, Utils::FileUtils::StreamingAssetsPath(folder));
    }
    catch (...)
    {
        return Promise<Result<>>::Rejected(std::current_exception());
    }
}

IPromise<Result<>> StyleManager::ParseCorvel(std::string_view text, const std::vector<std::string>& files,
                                             std::string_view /*folder*/)
{
    try
    {
        // The work is done before the promise is returned, so it is already settled. Of the files
        // only their number is used.
        return Promise<Result<>>::Resolved(Install(StylesheetReading::Parse(CorvelParser, text, files.size())));
    }
    catch (...)
    {
        return Promise<Result<>>::Rejected(std::current_exception());
    }
}

// Both parts must match exactly, and the first such rule wins. The pointer leads into StyleRules,
// so it must not be kept across an Install.
const UIStyle* StyleManager::GetStylesheetStyle(std::string_view selector, std::string_view modifier) const
{
    const auto found = std::ranges::find_if(StyleRules, [&](const UIStyle& rule)
                                            { return rule.Selector == selector && rule.Modifier == modifier; });
    return found == StyleRules.end() ? nullptr : &*found;
}

std::shared_ptr<StyleManager> StyleManager::Shared()
{
    return std::static_pointer_cast<StyleManager>(shared_from_this());
}

Result<> StyleManager::Install(const ParsedStylesheets& sheets)
{
    if (BaseEngine()->Configuration()->Logging.DisplayUIFlowLogs)
    {
        Vessa::Log::Message(
            fmt::format("[style-manager] Read {} rules from {} files", sheets.WrittenRuleCount, sheets.FileCount));
    }
    StyleRules = sheets.Rules;
    // Set even when the sheets hold no rules, so an empty set can be told from one that was never
    // installed.
    hasInstalledRules = true;
    Vessa::Log::Message(fmt::format("[style-manager] Loaded {} style rules", StyleRules.size()));
    return {};
}

} // namespace Quor
