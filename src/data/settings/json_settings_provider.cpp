/*
 * Reset fills two maps from the mock data or through Load: loadedSettings answers the reads, and
 * savedSettings is what a flush writes. Keep and Remove change both and note the name in
 * unflushed. ForceFlush compares the file's present text with savedText, to choose between writing
 * the whole map and merging the noted names into what somebody else wrote. A damaged file sets
 * isDamaged, which blocks both Keep and ForceFlush until the next Reset.
 */
#include "data/settings/json_settings_provider.hpp"

#include "data/settings/setting_conversion.hpp"
#include "engine/storage/files.hpp"
#include "kernel/files/file_utils.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Quor::Settings::Providers
{
namespace
{

constexpr const char* NotFound = "Not found";

// Strips "$type" at every depth, and replaces an object that held just "$type" and "$values" by
// the values: {"$type":"T","$values":[1,2]} becomes [1,2]. With a further key beside them the
// object stays and loses its "$type" alone. An object without "$type" is not unwrapped, since the
// erase must have found something.
void DropTypeNames(Json& json)
{
    if (json.is_object() && json.erase("$type") > 0 && json.size() == 1 && json.contains("$values"))
    {
        // Taken out first, because the values are a part of the object that the next line
        // overwrites.
        Json values = std::move(json["$values"]);
        json = std::move(values);
    }
    if (json.is_structured())
    {
        for (Json& element : json)
            DropTypeNames(element);
    }
}

void RequireObject(const Json& json)
{
    if (!json.is_object())
        throw FormatException("The settings are not a JSON object");
}

OrderedMap<std::string, Value> SettingsOf(Json json)
{
    // Before the check, since unwrapping can turn the outermost object into an array, which must
    // be refused as well.
    DropTypeNames(json);
    RequireObject(json);
    return FromJson<OrderedMap<std::string, Value>>(json);
}

// The object check is inside the try, so that a text which is no JSON and one which is JSON of
// another kind both end as a ContentException naming the file.
Json ParseSaved(std::string_view text, const std::string& file)
{
    try
    {
        Json json = ParseJson(text);
        RequireObject(json);
        return json;
    }
    catch (const FormatException& error)
    {
        throw ContentException(fmt::format("{}: {}", file, error.what()));
    }
}

} // namespace

void JsonSettingsProvider::Init(const std::shared_ptr<IConfigurationSettings>& configurationSettings)
{
    ISettingsProviderOf::Init(configurationSettings);
    Reset();
}

IPromise<> JsonSettingsProvider::Reset()
{
    // Without a configuration nothing is cleared, and the promise resolves all the same.
    if (const auto& configuration = CurrentConfiguration())
    {
        const std::filesystem::path folder = serializationService->GetWritableDataPath();
        savedFile =
            folder.empty() || configuration->DataPath.empty() ? "" : (folder / configuration->DataPath).string();
        loadedSettings.reset();
        savedSettings = {};
        savedText.reset();
        unflushed.clear();
        isDamaged = false;
        if (!configuration->MockData.empty())
        {
            // Mock data stand for the saved file, and nothing lies under them.
            loadedSettings = SettingsOf(ParseJson(configuration->MockData));
            // The mock values count as saved too, so a flush writes them along with whatever is
            // set later.
            savedSettings = *loadedSettings;
        }
        else if (!configuration->DataPath.empty())
            Load(configuration->DataPath);
    }
    return Promise<>::Resolved();
}

// Leaves isDamaged telling whether writing must stop. With a saved file, its own state decides,
// and a damaged package is then no obstacle; without one, the state of the package decides.
void JsonSettingsProvider::Load(const std::string& dataPath)
{
    // The packaged settings lie under the saved ones, so that a setting which a later version adds to them is seen.
    bool isPackageDamaged = false;
    // When nothing could be loaded, Exists tells a package that is simply not there, which is
    // fine, from one that is there but unreadable, which counts as damaged.
    if (const auto packaged = serializationService->LoadDefinitionFromFile<Json>(dataPath))
        isPackageDamaged = !Log::Guard([&] { loadedSettings = SettingsOf(*packaged); });
    else
        isPackageDamaged = serializationService->Exists(dataPath);

    if (!savedFile.empty())
        Files::RemoveLeftovers(savedFile);
    if (!Utils::FileUtils::ExistsLocally(savedFile))
    {
        isDamaged = isPackageDamaged;
        return;
    }
    // The text is remembered together with its parsed settings, so that the first flush can tell
    // whether the file has changed since.
    isDamaged = !Log::Guard(
        [this]
        {
            savedText = ReadSavedFile();
            savedSettings = SettingsOf(ParseSaved(savedText.value(), savedFile));
        });
    // What the package gave stays in loadedSettings, so those settings can still be read.
    if (isDamaged)
    {
        savedSettings = {};
        return;
    }
    if (!loadedSettings)
        loadedSettings.emplace();
    // Saved values win: with a packaged volume of 5 and a saved one of 8, reads give 8.
    for (const auto& [name, value] : savedSettings)
        loadedSettings->Set(name, value);
}

ProviderContainsResult JsonSettingsProvider::Contains(const std::string& settingName)
{
    return Answer(loadedSettings && loadedSettings->Contains(settingName));
}

IPromise<ProviderContainsResult> JsonSettingsProvider::ContainsAsync(const std::string& settingName)
{
    return Promise<ProviderContainsResult>::Resolved(Contains(settingName));
}

ProviderSetting<Value> JsonSettingsProvider::GetValue(const SettingQuery& query)
{
    // This check also makes sure that loadedSettings exists before it is dereferenced below.
    if (!Contains(query.SettingName).IsContained)
        throw KeyNotFoundException(NotFound);
    return {SettingConversion::Convert(loadedSettings->At(query.SettingName), *query.Type), true};
}

IPromise<ProviderSetting<Value>> JsonSettingsProvider::GetValueAsync(const SettingQuery& query)
{
    // Checked here too, so that a missing setting becomes a rejected promise instead of an
    // exception out of GetValue.
    if (!Contains(query.SettingName).IsContained)
        return Promise<ProviderSetting<Value>>::Rejected(KeyNotFoundException(NotFound));
    return Promise<ProviderSetting<Value>>::Resolved(GetValue(query));
}

void JsonSettingsProvider::SetValue(const std::string& settingName, const Value& value)
{
    Keep(settingName, value);
    if (AlwaysFlushes())
        FlushKeptWriteNow([this] { ForceFlush(); });
}

IPromise<> JsonSettingsProvider::SetValueAsync(const std::string& settingName, const Value& value)
{
    try
    {
        Keep(settingName, value);
    }
    catch (...)
    {
        return Promise<>::Rejected(std::current_exception());
    }
    return AlwaysFlushes() ? FlushKeptWrite([this] { ForceFlush(); }) : Promise<>::Resolved();
}

void JsonSettingsProvider::Keep(const std::string& settingName, const Value& value)
{
    // Comes before any change, so a refused write leaves both maps and the unflushed names as they
    // were.
    if (isDamaged)
    {
        throw InvalidOperationException(fmt::format("Cannot set {}: the settings file {} is damaged", settingName,
                                                    CurrentConfiguration()->DataPath));
    }
    if (!loadedSettings)
        loadedSettings.emplace();
    loadedSettings->Set(settingName, value);
    savedSettings.Set(settingName, value);
    unflushed.insert(settingName);
}

IPromise<> JsonSettingsProvider::Remove(const std::string& settingName)
{
    // A name that is not loaded changes nothing and is not noted for the flush.
    if (loadedSettings && loadedSettings->Remove(settingName))
    {
        savedSettings.Remove(settingName);
        unflushed.insert(settingName);
    }
    return Promise<>::Resolved();
}

IPromise<> JsonSettingsProvider::Flush()
{
    // Running inside Then turns an exception from ForceFlush into a rejection.
    return Promise<>::Resolved().Then([this] { ForceFlush(); });
}

void JsonSettingsProvider::ForceFlush()
{
    if (!loadedSettings || savedFile.empty() || isDamaged)
        return;

    // Mock data stand for the file, which is then never read, and are written whole, even when they hold nothing.
    const bool isMocked = !CurrentConfiguration()->MockData.empty();
    const std::optional<std::string> found = isMocked ? std::nullopt : ReadSavedFile();
    // Keeps a flush from creating a file when nothing was ever saved or changed. After the last
    // setting is removed its name is still in unflushed, so the then empty map does get written.
    if (!isMocked && !found && savedSettings.empty() && unflushed.empty())
        return;
    // A missing file, or one that still reads as savedText, has no foreign changes to lose, so the
    // whole map may replace it.
    if (!found || found == savedText)
    {
        // Only what was saved or set: a packaged value copied into the save would hide a later change of it.
        std::string text = BaseSerializationService::SerializeObject(savedSettings, Formatting::Indented);
        Files::Replace(savedFile, text);
        savedText = std::move(text);
    }
    else if (!unflushed.empty())
    {
        Files::Replace(savedFile, WithChanges(*found));
        // The file may now hold settings that savedSettings lacks. With no remembered text, later
        // flushes that find a file merge again instead of overwriting those settings with the map.
        savedText.reset();
    }
    // Reached only when no write threw, so the names survive a failed flush and go into the next
    // one.
    unflushed.clear();
}

std::optional<std::string> JsonSettingsProvider::ReadSavedFile() const
{
    if (!Utils::FileUtils::ExistsLocally(savedFile))
        return std::nullopt;
    return Utils::FileUtils::ReadAllTextPlatformIndependent(savedFile);
}

// Takes over just the unflushed names; one that savedSettings no longer has was removed, and is
// erased. With {"a":1,"b":2,"c":3} in the file, a set to 5 and b removed, the result is
// {"a":5,"c":3}. A file text that does not parse throws here, before anything is replaced.
std::string JsonSettingsProvider::WithChanges(std::string_view fileText) const
{
    Json file = ParseSaved(fileText, savedFile);
    const Json own = ParseJson(BaseSerializationService::SerializeObject(savedSettings));
    for (const std::string& name : unflushed)
    {
        if (own.contains(name))
            file[name] = own[name];
        else
            file.erase(name);
    }
    return WriteJson(file, true);
}

void JsonSettingsProvider::Describe(Type<JsonSettingsProvider>& type)
{
    type.Base<ISettingsProvider>()
        .Attribute(IdAttribute{"settings.provider.json"})
        .Field("serializationService", &JsonSettingsProvider::serializationService, InjectAttribute{}, NonPublic{});
}

} // namespace Quor::Settings::Providers
