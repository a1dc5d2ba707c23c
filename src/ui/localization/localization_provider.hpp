// Where the localization service gets the texts of a language.
#pragma once

#include "foundation/promises/promise.hpp"

namespace Quor
{

struct LocalizationItem
{
    std::string Key;
    std::string Value;
};

using LocalizationItems = std::vector<LocalizationItem>;

class ILocalizationProvider
{
public:
    virtual ~ILocalizationProvider() = default;

    /// The code comes trimmed and in lower case. The promise may be settled later, and on any thread.
    virtual IPromise<LocalizationItems> LoadLanguage(const std::string& language) = 0;
};

} // namespace Quor
