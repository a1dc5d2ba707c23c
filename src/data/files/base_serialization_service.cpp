#include "data/files/base_serialization_service.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/resources.hpp"
#include "kernel/files/file_utils.hpp"
#include "kernel/files/streaming_assets.hpp"
#include "kernel/files/text_decoding.hpp"
#include "kernel/startup/base_engine.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Quor
{
namespace
{

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".json";

std::string NameOf(std::string_view source)
{
    return ReplaceAll(source, Extension, "");
}

std::string FileOf(std::string_view source)
{
    return NameOf(source).append(Extension);
}

std::string ResourceOf(std::string_view source, const SerializationConfiguration& configuration)
{
    return fs::path(configuration.DataPath) / NameOf(source);
}

std::string ReadFromDataFolder(std::string_view source)
{
    Result<std::string> read = Utils::FileUtils::ReadStreamingAssetsPlatformIndependentResult(FileOf(source));
    if (!read.IsOk())
        Log::Warning(read.Message);
    return read.DataOrDefault();
}

std::optional<std::string> ReadFromResources(const std::string& path)
{
    const auto resource = World::Current().GetResources().Load<TextAsset>(path);
    return resource ? std::optional(Utils::DecodeText(resource->Text)) : std::nullopt;
}

} // namespace

SerializationConfiguration BaseSerializationService::Configuration() const
{
    return ownConfiguration ? *ownConfiguration : BaseEngine()->Configuration()->Serialization;
}

void BaseSerializationService::Configure(const std::optional<SerializationConfiguration>& configuration)
{
    ownConfiguration = configuration.value_or(SerializationConfiguration::Default());
}

std::optional<std::string> BaseSerializationService::ReadJson(std::string_view source) const
{
    const SerializationConfiguration configuration = Configuration();
    switch (configuration.DataSource)
    {
    case DataSource::StreamingAssets:
        return ReadFromDataFolder(source);
    case DataSource::Resources:
        return ReadFromResources(ResourceOf(source, configuration));
    }
    return std::string();
}

bool BaseSerializationService::Exists(std::string_view source) const
{
    const SerializationConfiguration configuration = Configuration();
    if (configuration.DataSource == DataSource::StreamingAssets)
        return StreamingAssets::Exists(FileOf(source));
    return World::Current().GetResources().FindResourceFile(ResourceOf(source, configuration)).has_value();
}

std::string BaseSerializationService::RequireJson(std::string_view source) const
{
    std::optional<std::string> text = ReadJson(source);
    if (!text)
        throw ContentException(fmt::format("There is no data file \"{}\"", ResourceOf(source, Configuration())));
    return std::move(*text);
}

bool BaseSerializationService::LoadInto(std::string_view source, Instance definition) const
{
    try
    {
        const std::string text = RequireJson(source);
        if (const Json json = Trim(text).empty() ? Json() : ParseJson(text); !json.is_null())
        {
            Vessa::ReadJson(json, definition);
            return true;
        }
        Log::Error(fmt::format("Cannot load definition file <{}.json>", source));
    }
    catch (const FormatException& error)
    {
        Log::Exception(std::make_exception_ptr(FormatException(fmt::format("{}: {}", FileOf(source), error.what()))));
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
    return false;
}

std::optional<BaseSerializationService::Properties>
BaseSerializationService::LoadPropertiesFromFile(std::string_view source) const
{
    std::optional<Properties> properties;
    Log::Guard(
        [&]
        {
            const Json json = ParseJson(RequireJson(source));
            if (!json.is_object())
                throw FormatException(FileOf(source) + " is not a JSON object");
            properties = FromJson<Properties>(json);
        });
    return properties;
}

std::string BaseSerializationService::GetFullDataPath() const
{
    const SerializationConfiguration configuration = Configuration();
    return configuration.DataSource == DataSource::StreamingAssets
               ? Utils::FileUtils::StreamingAssetsPath(configuration.DataPath)
               : GetWritableDataPath();
}

std::string BaseSerializationService::GetWritableDataPath() const
{
    const fs::path saveFolder = World::Current().Options().SaveFolder;
    return saveFolder.empty() ? saveFolder : saveFolder / "Resources/" / Configuration().DataPath;
}

Value BaseSerializationService::DeserializeObject(std::string_view json, const TypeInfo& type)
{
    SharedInstance object = type.Create();
    ReadJsonText(json, object.Get());
    return Value::Adopt(std::move(object));
}

void BaseSerializationService::Describe(Type<BaseSerializationService>& type)
{
    type.Base<CoreBase>();
}

} // namespace Quor
