// The two providers that read a file for each language: one JSON object of keys and texts. Both have settled their
// promise when they return, and reject it for a file that is missing or broken.
#pragma once

#include "ui/localization/localization_provider.hpp"

namespace Quor
{

/// Reads the packaged resource "DataPath/language".
class ResourceFileLocalizationProvider : public ILocalizationProvider
{
public:
    explicit ResourceFileLocalizationProvider(std::string dataPath) : DataPath(std::move(dataPath)) {}

    std::string DataPath;

    IPromise<LocalizationItems> LoadLanguage(const std::string& language) override;
};

/// Reads the file "DataPath/language", which has no extension, of the packaged data folder.
class StreamingAssetsFileLocalizationProvider : public ILocalizationProvider
{
public:
    explicit StreamingAssetsFileLocalizationProvider(std::string dataPath) : DataPath(std::move(dataPath)) {}

    std::string DataPath;

    IPromise<LocalizationItems> LoadLanguage(const std::string& language) override;

private:
    /// Of the file that was read last.
    std::string content;
};

} // namespace Quor
