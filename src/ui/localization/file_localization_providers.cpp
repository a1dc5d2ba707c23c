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
    // A text is normally a JSON string; any other value stands for its own JSON text, so that one "lives": 3
    // costs nothing of the language. Null is a text that is not there: the caller's default is used.
    for (const auto& [key, value] : file.items())
    {
        std::string text;
        if (value.is_string())
            text = value.get<std::string>();
        else if (!value.is_null())
            text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
        items.push_back({ToLower(key), std::move(text)});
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
