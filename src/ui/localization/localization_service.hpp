// Translates keys into the texts of a language, which it loads at the first need. Components reach it through their
// shortcut T. Keys and language codes are compared ignoring case, and no language falls back on another.
#pragma once

#include "foundation/text/ignore_case.hpp"
#include "kernel/components/core_base.hpp"
#include "kernel/startup/sockets.hpp"
#include "ui/localization/localization_provider.hpp"

#include <mutex>
#include <unordered_map>

namespace Quor
{

struct LocalizationSettings
{
    /// The seconds for which a translation waits for its language.
    float BlockingLoadTimeout = 3;
};

class LocalizationService : public CoreBase, public ILocalizationService
{
public:
    /// Reads the packaged resources below "data/Localization", until it is given another provider.
    LocalizationService();

    std::shared_ptr<ILocalizationProvider> Provider;
    std::string CurrentLanguage = "en";
    LocalizationSettings Settings;

    /// While this is on, each key that is asked for and has no text is added to MissingKeys, once.
    bool RecordMissingKeys = false;
    std::vector<std::string> MissingKeys;

    /// Never throws: without a text, or with an empty one, it gives the default. "\n" in a text becomes a line break.
    std::string Translate(const std::string& key, const std::string& defaultValue, std::string_view language);
    std::string Translate(const std::string& key, const std::string& defaultValue) override;

    /// Replaces the language's texts when the provider has given at least one; is rejected otherwise.
    IPromise<> LoadLanguage(std::string_view language);
    bool IsLoaded(std::string_view language) const { return TableOf(language) != nullptr; }

    /// The languages that are loaded stay.
    void SetProvider(std::shared_ptr<ILocalizationProvider> provider) { Provider = std::move(provider); }

    /// The device's language, as the name of a language file.
    static std::string GetSystemLanguage();

    static void Describe(Type<LocalizationService>& type);

private:
    template <class Mapped>
    using CaseBlindMap = std::unordered_map<std::string, Mapped, IgnoreCaseHash, IgnoreCaseEqual>;
    using Table = CaseBlindMap<LocalizationItem>;

    std::optional<std::string> FindText(const std::string& key, std::string_view language);
    std::shared_ptr<const Table> TableOf(std::string_view language) const;
    void Install(const std::string& code, const LocalizationItems& items);

    /// A provider may deliver on a thread of its own, so tables are replaced whole, under this lock.
    mutable std::mutex mutex;
    CaseBlindMap<std::shared_ptr<const Table>> localizationItems;
};

} // namespace Quor
