// The settings manager that the start-up binds to ISettingsManager.
#pragma once

#include "data/settings/settings_manager_interface.hpp"
#include "kernel/injection/instantiation_container.hpp"

#include <unordered_map>

namespace Quor::Settings
{

class SettingsManager : public CoreBase, public ISettingsManager
{
public:
    /// In seconds.
    static constexpr float BLOCKING_TIMEOUT = 5;

    bool IsInitialized() const override { return isInitialized; }
    const ProviderList& Providers() const override { return providers; }

    void RemoveProvider(const ProviderPointer& provider) override;
    void RemoveProvider(std::string_view providerId) override;
    void AddProvider(const ProviderConfiguration& providerConfiguration) override;
    void AddProvider(const ProviderPointer& provider) override;

    void Init() override;
    void Init(const std::optional<SettingsConfiguration>& settings) override;

    IPromise<> ResetPlayerSettingsAsync() override;
    void ResetPlayerSettings() override;
    IPromise<> RemoveSettingAsync(const std::string& settingName) override;
    void RemoveSetting(const std::string& settingName) override;
    IPromise<bool> ContainsSettingAsync(const std::string& settingName) override;
    bool ContainsSetting(const std::string& settingName) override;
    IPromise<> FlushSettingsAsync() override;
    void FlushSettings() override;

    static void Describe(Type<SettingsManager>& type);

private:
    IPromise<Value> GetValueAsync(const SettingQuery& query) override;
    Value GetValue(const SettingQuery& query) override;
    IPromise<> SetValueAsync(const std::string& settingName, const Value& value,
                             std::string_view preferredProviderId) override;
    void SetValue(const std::string& settingName, const Value& value, std::string_view preferredProviderId) override;
    IPromise<std::shared_ptr<ObservableSetting>> Observe(const std::string& settingName,
                                                         std::shared_ptr<ObservableSetting> candidate) override;

    bool Cascades() const;
    ProviderPointer FirstHolding(const std::string& settingName) const;
    ProviderList TargetsOf(const std::string& settingName, std::string_view preferredProviderId) const;
    std::shared_ptr<ObservableSetting> FindObservable(const std::string& settingName) const;
    void FlushPeriodically();

    bool isInitialized = false;
    ProviderList providers;
    InstantiationContainer<Settings::Providers::ISettingsProvider> providerContainer;
    std::unordered_map<std::string, std::shared_ptr<ObservableSetting>> observableSettings;
    /// The latest periodic flush.
    IPromise<> flushingPromise;
};

} // namespace Quor::Settings
