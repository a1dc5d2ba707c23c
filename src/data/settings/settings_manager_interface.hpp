// Named settings of any type, kept in an ordered list of providers. Have it injected, and call Init once before the
// first operation. Main thread only.
//
//     settings->Set("volume", 0.8f);
//     const float volume = settings->Get<float>("volume", 1);
#pragma once

#include "data/settings/observable_setting.hpp"
#include "kernel/startup/framework_configuration.hpp"

namespace Quor::Settings
{

using Quor::ProviderUpdatePolicy;
using SettingsConfiguration = FrameworkConfiguration::SettingsConfiguration;
using ProviderConfiguration = SettingsConfiguration::ProviderConfiguration;

class ISettingsManager
{
public:
    virtual ~ISettingsManager() = default;

    virtual bool IsInitialized() const = 0;
    virtual const ProviderList& Providers() const = 0;

    /// Neither flushes or disposes what it removes.
    virtual void RemoveProvider(const ProviderPointer& provider) = 0;
    virtual void RemoveProvider(std::string_view providerId) = 0;

    /// A provider that cannot be made or initialised is logged and left out.
    virtual void AddProvider(const ProviderConfiguration& providerConfiguration) = 0;
    /// Takes it as it is, without initialising it.
    virtual void AddProvider(const ProviderPointer& provider) = 0;

    /// Replaces the providers, and starts the periodic flush. The first takes the kernel's configuration.
    virtual void Init() = 0;
    virtual void Init(const std::optional<SettingsConfiguration>& settings) = 0;

    /// From the first provider that holds the setting.
    template <class T>
    IPromise<T> GetAsync(const std::string& settingName, const std::type_identity_t<T>& defaultValue = {})
    {
        return GetValueAsync(SettingQuery::Of(settingName, defaultValue))
            .Then([](const Value& value) { return value.As<T>(); });
    }

    template <class T>
    T Get(const std::string& settingName, const std::type_identity_t<T>& defaultValue = {})
    {
        return GetValue(SettingQuery::Of(settingName, defaultValue)).template As<T>();
    }

    /// One for each name, bound to the provider that held the setting when it was first asked for, or else the first.
    /// From then on, using the name with another type throws InvalidCastException.
    template <class T>
    IPromise<std::shared_ptr<ObservableSettingOf<T>>> GetObservable(const std::string& settingName,
                                                                    const std::type_identity_t<T>& defaultValue = {})
    {
        return Observe(settingName, std::make_shared<ObservableSettingOf<T>>(defaultValue))
            .Then([](const std::shared_ptr<ObservableSetting>& observable)
                  { return std::static_pointer_cast<ObservableSettingOf<T>>(observable); });
    }

    /// To the preferred provider, or to those that the update policy picks among the ones that hold the setting, or
    /// else to the first. An observed setting goes through its observable, and through nothing else.
    template <class T>
    IPromise<> SetAsync(const std::string& settingName, const T& value, std::string_view preferredProviderId = {})
    {
        return SetValueAsync(settingName, value, preferredProviderId);
    }

    /// An observed setting goes through its observable first, and is then written like any other.
    template <class T>
    void Set(const std::string& settingName, const T& value, std::string_view preferredProviderId = {})
    {
        SetValue(settingName, value, preferredProviderId);
    }

    // The blocking forms wait for at most five seconds, and pass on no rejection.
    virtual IPromise<> ResetPlayerSettingsAsync() = 0;
    virtual void ResetPlayerSettings() = 0;
    virtual IPromise<> RemoveSettingAsync(const std::string& settingName) = 0;
    virtual void RemoveSetting(const std::string& settingName) = 0;
    virtual IPromise<bool> ContainsSettingAsync(const std::string& settingName) = 0;
    virtual bool ContainsSetting(const std::string& settingName) = 0;
    virtual IPromise<> FlushSettingsAsync() = 0;
    virtual void FlushSettings() = 0;

protected:
    using SettingQuery = Settings::Providers::SettingQuery;

    virtual IPromise<Value> GetValueAsync(const SettingQuery& query) = 0;
    virtual Value GetValue(const SettingQuery& query) = 0;
    virtual IPromise<> SetValueAsync(const std::string& settingName, const Value& value,
                                     std::string_view preferredProviderId) = 0;
    virtual void SetValue(const std::string& settingName, const Value& value, std::string_view preferredProviderId) = 0;

    /// The observable of that name, which has the candidate's value type. Where there is none, the candidate becomes
    /// it.
    virtual IPromise<std::shared_ptr<ObservableSetting>> Observe(const std::string& settingName,
                                                                 std::shared_ptr<ObservableSetting> candidate) = 0;
};

} // namespace Quor::Settings
