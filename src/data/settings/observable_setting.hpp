// One setting, bound to its providers, which runs callbacks whenever it is written or removed through this object. It
// must be held by a shared pointer. Main thread only.
#pragma once

#include "data/settings/settings_provider.hpp"
#include "engine/core/event.hpp"

namespace Quor::Settings
{

class ObservableSetting : public std::enable_shared_from_this<ObservableSetting>
{
public:
    virtual ~ObservableSetting() = default;

    void Initialize(ProviderList settingsProviders, std::string observedSetting);

    const std::string& SettingName() const { return query.SettingName; }
    const ProviderList& Providers() const { return providers; }
    const TypeInfo& ValueType() const { return *query.Type; }

    /// False from a removal until the next write.
    IPromise<bool> IsAvailable() const;

    /// Callbacks run in the order added, also when the value stays the same. One with an owner ends with it.
    ListenerId AddCallback(std::function<void()> callback);
    ListenerId AddCallback(const Object& owner, std::function<void()> callback);
    void RemoveCallback(ListenerId callback);

    /// Both throw InvalidCastException, and write nothing, for a value of another type. Every provider is written;
    /// when one of them has kept the value, the callbacks run even though another refused it or a flush after it
    /// failed, and the first failure passes on as it was raised: Set throws it after the callbacks, SetAsync rejects
    /// with it. A write that no provider kept runs none.
    void SetValue(const Value& value, std::string_view preferredProviderId = {});
    IPromise<> SetValueAsync(const Value& value, std::string_view preferredProviderId = {});

    /// The last value becomes the default.
    IPromise<> Remove();

protected:
    explicit ObservableSetting(Providers::SettingQuery unnamed) : query(std::move(unnamed)) {}

    IPromise<Value> GetValue() const;

    Providers::SettingQuery query;

private:
    ProviderList TargetsOf(const Value& value, std::string_view preferredProviderId) const;

    ProviderList providers;
    Event<> onChanged;
    bool isRemoved = false;
};

template <class T>
class ObservableSettingOf : public ObservableSetting
{
public:
    explicit ObservableSettingOf(const T& defaultValue = {})
        : ObservableSetting(Settings::Providers::SettingQuery::Of("", defaultValue))
    {
    }

    void Initialize(const ProviderPointer& settingsProvider, std::string observedSetting, const T& defaultValue)
    {
        Initialize(ProviderList{settingsProvider}, std::move(observedSetting), defaultValue);
    }

    void Initialize(ProviderList settingProviders, std::string observedSetting, const T& defaultValue)
    {
        ObservableSetting::Initialize(std::move(settingProviders), std::move(observedSetting));
        SetDefaultValue(defaultValue);
    }

    T DefaultValue() const { return query.DefaultValue.template As<T>(); }
    void SetDefaultValue(const T& value) { query.DefaultValue = Value(value); }

    /// A provider's rejection passes on: that of the JSON provider, for a setting that it lacks, too.
    IPromise<T> Get() const
    {
        return GetValue().Then([](const Value& value) { return value.As<T>(); });
    }

    /// To the preferred provider if it is one of this setting's, and else to all of them.
    void Set(const T& value, std::string_view preferredProviderId = {}) { SetValue(value, preferredProviderId); }
    IPromise<> SetAsync(const T& value, std::string_view preferredProviderId = {})
    {
        return SetValueAsync(value, preferredProviderId);
    }
};

} // namespace Quor::Settings
