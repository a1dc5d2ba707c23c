// A provider whose texts are given in code.
#pragma once

#include "ui/localization/localization_provider.hpp"

#include <unordered_map>

namespace Quor
{

class PlainLocalizationProvider : public ILocalizationProvider
{
public:
    /// The service finds only languages whose code is in lower case.
    void AddEntry(const std::string& language, std::string key, std::string value);

    IPromise<LocalizationItems> LoadLanguage(const std::string& language) override;

private:
    std::unordered_map<std::string, LocalizationItems> translationTable;
};

} // namespace Quor
