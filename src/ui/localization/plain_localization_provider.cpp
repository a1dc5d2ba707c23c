/*
 * Serves texts that code has added beforehand, through promises that are already settled when they
 * are returned.
 */
#include "ui/localization/plain_localization_provider.hpp"

#include "engine/core/exceptions.hpp"

namespace Quor
{

void PlainLocalizationProvider::AddEntry(const std::string& language, std::string key, std::string value)
{
    // The first entry creates the language. A repeated key is appended as well, and the service
    // then keeps the earlier one.
    translationTable[language].push_back({std::move(key), std::move(value)});
}

IPromise<LocalizationItems> PlainLocalizationProvider::LoadLanguage(const std::string& language)
{
    const auto found = translationTable.find(language);
    if (found == translationTable.end())
        return Promise<LocalizationItems>::Rejected(KeyNotFoundException("Language not found"));
    return Promise<LocalizationItems>::Resolved(found->second);
}

} // namespace Quor
