/*
 * Looks keys up in one table for each language and has the provider fill a table that is not there
 * yet. A translation passes through FindText, which may start LoadLanguage and wait; the
 * provider's items reach Install, which stores the finished table for TableOf to find. A stored
 * table is not changed again, so the mutex guards just the map and readers search without it.
 */
#include "ui/localization/localization_service.hpp"

#include "engine/core/console.hpp"
#include "foundation/promises/promise_helpers.hpp"
#include "ui/localization/file_localization_providers.hpp"
#include "ui/localization/localization_utils.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Quor
{

LocalizationService::LocalizationService()
    : Provider(std::make_shared<ResourceFileLocalizationProvider>("data/Localization"))
{
}

std::string LocalizationService::Translate(const std::string& key, const std::string& defaultValue,
                                           std::string_view language)
{
    std::optional<std::string> text;
    // An empty key gives the default without loading the language.
    if (!key.empty())
        Vessa::Log::Guard([&] { text = FindText(key, Trim(language)); });
    return text.value_or(defaultValue);
}

std::string LocalizationService::Translate(const std::string& key, const std::string& defaultValue)
{
    return Translate(key, defaultValue, CurrentLanguage);
}

IPromise<> LocalizationService::LoadLanguage(std::string_view language)
{
    if (language.empty())
        return Promise<>::Rejected(ArgumentException("Requested language is null"));
    if (!Provider)
        return Promise<>::Rejected(InvalidOperationException("No localization provider selected"));

    // A provider may throw instead of returning a promise; the caller gets a rejection either way.
    try
    {
        // Install stores the table under this same code.
        const std::string code = ToLower(Trim(language));
        // The callback captures a bare this, so the promise is given a weak pointer to the
        // service, which is empty unless a shared_ptr owns the service.
        return Provider->LoadLanguage(code)
            .OwnedBy(weak_from_this())
            .Then([this, code](const LocalizationItems& items) { Install(code, items); });
    }
    catch (...)
    {
        Vessa::Log::Exception(std::current_exception());
        return Promise<>::Rejected(std::current_exception());
    }
}

std::string LocalizationService::GetSystemLanguage()
{
    return LocalizationUtils::SystemLanguageToIsoCode(LocalizationUtils::DeviceLanguage());
}

void LocalizationService::Describe(Type<LocalizationService>& type)
{
    type.Base<CoreBase>().Implements<ILocalizationService>();
}

std::optional<std::string> LocalizationService::FindText(const std::string& key, std::string_view language)
{
    // Blocks the calling thread. A load that failed leaves no table, so the next lookup of that
    // language tries again.
    if (!IsLoaded(language))
        PromiseHelpers::WaitFor(LoadLanguage(language), Settings.BlockingLoadTimeout);
    // Holding the pointer keeps this table alive even if Install replaces it meanwhile.
    const std::shared_ptr<const Table> table = TableOf(language);
    if (!table)
        return std::nullopt;

    // The text holds a backslash and an "n" as two characters; the pair becomes one real line
    // break.
    if (const auto found = table->find(key); found != table->end() && !found->second.Value.empty())
        return ReplaceAll(found->second.Value, "\\n", "\n");
    if (RecordMissingKeys && std::ranges::find(MissingKeys, key) == MissingKeys.end())
        MissingKeys.push_back(key);
    return std::nullopt;
}

std::shared_ptr<const LocalizationService::Table> LocalizationService::TableOf(std::string_view language) const
{
    const std::scoped_lock lock(mutex);
    // The map ignores case and the blanks are cut here, so " EN" finds the table of "en".
    const auto found = localizationItems.find(std::string(Trim(language)));
    return found == localizationItems.end() ? nullptr : found->second;
}

void LocalizationService::Install(const std::string& code, const LocalizationItems& items)
{
    // Throwing rejects the promise that LoadLanguage returned, and an older table of the language
    // stays in use.
    if (items.empty())
    {
        Vessa::Log::Message(fmt::format("No localization item doaded for '{}'", code));
        throw Exception(fmt::format("No localization items for language '{}'", code));
    }

    const auto table = std::make_shared<Table>();
    for (const LocalizationItem& item : items)
    {
        // The first of several equal keys wins, and keys that differ only in case are equal here.
        if (!table->try_emplace(item.Key, item).second)
            Vessa::Log::Message(fmt::format("Duplicate key '{}' found for language '{}'. Skipping!", item.Key, code));
    }
    {
        // The table is complete before the lock is taken, so no reader sees it half filled.
        const std::scoped_lock lock(mutex);
        localizationItems[code] = table;
    }
    Vessa::Log::Message(fmt::format("Loaded {} entries for '{}'", table->size(), code));
}

} // namespace Quor
