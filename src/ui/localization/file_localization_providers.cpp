#include "ui/localization/file_localization_providers.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/resources.hpp"
#include "kernel/files/streaming_assets.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Quor
{
namespace
{

LocalizationItems ParseLanguageFile(std::string_view text)
{
    const Json file = ParseJson(text);
    if (!file.is_object())
        throw FormatException("A language file must be one JSON object");

    LocalizationItems items;
    for (const auto& [key, value] : file.items())
    {
        if (!value.is_string() && !value.is_null())
            throw FormatException("The text of '" + key + "' is not a JSON string");
        items.push_back({ToLower(key), value.is_null() ? std::string() : value.get<std::string>()});
    }
    return items;
}

} // namespace

IPromise<LocalizationItems> ResourceFileLocalizationProvider::LoadLanguage(const std::string& language)
{
    return Promise<LocalizationItems>(
        [&](const auto& resolve, const auto& /*reject*/)
        {
            const std::string path = DataPath + "/" + language;
            const auto file = World::Current().GetResources().Load<TextAsset>(path);
            if (!file)
                throw IOException("Language file not found " + path);
            resolve(ParseLanguageFile(file->Text));
        });
}

IPromise<LocalizationItems> StreamingAssetsFileLocalizationProvider::LoadLanguage(const std::string& language)
{
    return Promise<LocalizationItems>(
        [&](const auto& resolve, const auto& /*reject*/)
        {
            Result<std::string> read = StreamingAssets::ReadAllTextResult(std::filesystem::path(DataPath) / language);
            if (!read.IsOk())
                throw IOException(read.Message);
            content = std::move(read.Data);
            resolve(ParseLanguageFile(content));
        });
}

} // namespace Quor
