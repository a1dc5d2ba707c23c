// Keeps each setting as one text entry of the preferences store, under its own name: a text as it is, and anything else
// as JSON. Changes wait in a cache until a flush; the store then saves itself at the end of the frame.
#pragma once

#include "data/settings/settings_provider.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/storage/preferences.hpp"

namespace Quor::Settings::Providers
{

class PlayerPrefsSettingsProvider : public ISettingsProviderOf<PlayerPrefsConfigurationSettings>
{
public:
    PlayerPrefsSettingsProvider();
    ~PlayerPrefsSettingsProvider() override { Finish(); }

    /// A cached value must be asked for as the type that it was set with. A stored text that does not read as the type
    /// gives the type's zero.
    IPromise<ProviderSetting<Value>> GetValueAsync(const SettingQuery& query) override;
    ProviderSetting<Value> GetValue(const SettingQuery& query) override;

    IPromise<> SetValueAsync(const std::string& settingName, const Value& value) override;
    void SetValue(const std::string& settingName, const Value& value) override;

    /// Reaches the store with the next flush. Until then Contains still answers for the store.
    IPromise<> Remove(const std::string& settingName) override;

    IPromise<ProviderContainsResult> ContainsAsync(const std::string& settingName) override;
    ProviderContainsResult Contains(const std::string& settingName) override;
    IPromise<> Reset() override;
    IPromise<> Flush() override;

    /// Flush, which throws where that rejects.
    void ForceFlush();

    static void Describe(Type<PlayerPrefsSettingsProvider>& type);

private:
    struct PlayerPrefsSetting
    {
        Vessa::Value Value;
        bool IsRemoved = false;
        /// What a flush last made of it; empty for a removal.
        std::optional<std::string> FlushedEntry;
    };

    /// Shared, so that the store is still there for the flush at the provider's end.
    std::shared_ptr<Preferences> store;
    OrderedMap<std::string, PlayerPrefsSetting> currentlyModifiedSettings;
};

} // namespace Quor::Settings::Providers
