// Keeps settings in one JSON file. The packaged file cannot be written, so a flush writes to a file of the same name in
// the application's save folder; the saved values are laid over the packaged ones, and only they are written, so a
// packaged setting that has not been set follows the package. Objects and arrays come back from the files as Json.
#pragma once

#include "data/files/base_serialization_service.hpp"
#include "data/settings/settings_provider.hpp"

#include <set>

namespace Quor::Settings::Providers
{

class JsonSettingsProvider : public ISettingsProviderOf<JsonConfigurationSettings>
{
public:
    ~JsonSettingsProvider() override { Finish(); }

    void Init(const std::shared_ptr<IConfigurationSettings>& configurationSettings) override;

    /// A setting that it lacks is the KeyNotFoundException "Not found", whatever the default.
    IPromise<ProviderSetting<Value>> GetValueAsync(const SettingQuery& query) override;
    ProviderSetting<Value> GetValue(const SettingQuery& query) override;

    /// While the file is damaged, writes fail and the file stays as it is.
    IPromise<> SetValueAsync(const std::string& settingName, const Value& value) override;
    void SetValue(const std::string& settingName, const Value& value) override;

    /// Reaches the file with the next flush.
    IPromise<> Remove(const std::string& settingName) override;

    IPromise<ProviderContainsResult> ContainsAsync(const std::string& settingName) override;
    ProviderContainsResult Contains(const std::string& settingName) override;
    IPromise<> Reset() override;
    IPromise<> Flush() override;

    /// Flush, which throws where that rejects. Where somebody else has written the file meanwhile, as the provider of a
    /// later scene does, only this one's changes go into it.
    void ForceFlush();

    static void Describe(Type<JsonSettingsProvider>& type);

private:
    void Load(const std::string& dataPath);
    /// Takes the value into the map, or throws when the file is damaged.
    void Keep(const std::string& settingName, const Value& value);
    std::optional<std::string> ReadSavedFile() const;
    std::string WithChanges(std::string_view fileText) const;

    std::shared_ptr<BaseSerializationService> serializationService;
    /// The packaged settings with the saved ones laid over them.
    std::optional<OrderedMap<std::string, Value>> loadedSettings;
    /// What the saved file holds and what has been set since: what a flush writes.
    OrderedMap<std::string, Value> savedSettings;
    /// Empty when nothing is to be written. It is worked out ahead, since the last flush may come after the world's
    /// end.
    std::string savedFile;
    /// What that file held when the map last matched it.
    std::optional<std::string> savedText;
    /// The names set or removed since the last flush.
    std::set<std::string> unflushed;
    bool isDamaged = false;
};

} // namespace Quor::Settings::Providers
