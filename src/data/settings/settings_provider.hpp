// One store of settings behind the settings manager. A provider class has an IdAttribute and is registered; it deals in
// Values, and the templates here put a caller's own type in front of that. Main thread only.
#pragma once

#include "engine/core/exceptions.hpp"
#include "foundation/promises/promise.hpp"
#include "kernel/components/core_base_instantiable.hpp"
#include "kernel/startup/configuration_settings.hpp"

namespace Quor::Settings
{
namespace Providers
{

class ISettingsProvider;

/// How a write rejects when the provider has kept the value and only the flush that followed failed: the value can be
/// read, so its observers are told. The message is the flush's.
struct UnflushedWriteException : Exception
{
    using Exception::Exception;
};

template <class T>
struct ProviderSetting
{
    /// What was read, or the reader's default.
    T Value{};
    bool ExistsInProvider = false;
};

struct ProviderContainsResult
{
    bool IsContained = false;
    /// The one that answered.
    std::shared_ptr<ISettingsProvider> Provider;
};

/// What a reader asks for.
struct SettingQuery
{
    std::string SettingName;
    /// The value of the answer is of this type.
    const TypeInfo* Type = nullptr;
    Value DefaultValue;

    template <class T>
    static SettingQuery Of(std::string settingName, const T& defaultValue)
    {
        return {std::move(settingName), &TypeOf<T>(), Value(defaultValue)};
    }
};

class ISettingsProvider : public CoreBaseInstantiable
{
public:
    /// Flushes now, and not again at the end.
    virtual void Dispose();

    /// Takes its configuration and loads its store.
    virtual void Init(const std::shared_ptr<IConfigurationSettings>& configurationSettings) = 0;

    virtual IPromise<ProviderSetting<Value>> GetValueAsync(const SettingQuery& query) = 0;
    virtual ProviderSetting<Value> GetValue(const SettingQuery& query) = 0;
    virtual IPromise<> SetValueAsync(const std::string& settingName, const Value& value) = 0;
    virtual void SetValue(const std::string& settingName, const Value& value) = 0;
    virtual IPromise<> Remove(const std::string& settingName) = 0;
    virtual IPromise<ProviderContainsResult> ContainsAsync(const std::string& settingName) = 0;
    virtual ProviderContainsResult Contains(const std::string& settingName) = 0;

    /// Drops the changes that have not been flushed, and loads again.
    virtual IPromise<> Reset() = 0;

    /// Writes the changes to the backing store.
    virtual IPromise<> Flush() = 0;

    /// SetValue, except that a write which has been kept, and whose flush alone failed after it, answers with the
    /// flush's own exception instead of throwing it. A write that is refused throws.
    std::exception_ptr SetKeptValue(const std::string& settingName, const Value& value);

    template <class T>
    IPromise<ProviderSetting<T>> GetAsync(const std::string& settingName,
                                          const std::type_identity_t<T>& defaultValue = {})
    {
        return GetValueAsync(SettingQuery::Of(settingName, defaultValue)).Then(&Typed<T>);
    }

    template <class T>
    ProviderSetting<T> Get(const std::string& settingName, const std::type_identity_t<T>& defaultValue = {})
    {
        return Typed<T>(GetValue(SettingQuery::Of(settingName, defaultValue)));
    }

    template <class T>
    IPromise<> SetAsync(const std::string& settingName, const T& value)
    {
        return SetValueAsync(settingName, value);
    }

    template <class T>
    void Set(const std::string& settingName, const T& value)
    {
        SetValue(settingName, value);
    }

    static void Describe(Type<ISettingsProvider>& type);

protected:
    /// Flushes.
    virtual void OnDestroy();

    /// Runs the flush that follows a write which has been kept. A failure rejects with UnflushedWriteException.
    IPromise<> FlushKeptWrite(const std::function<void()>& flush) const;

    /// Runs the flush that follows a write which has been kept, in SetValue. A failure passes on as it is, and
    /// SetKeptValue tells it from a refusal.
    void FlushKeptWriteNow(const std::function<void()>& flush);

    /// Runs OnDestroy, unless the provider has been disposed. Each provider calls it from its own destructor: by the
    /// time that this class's runs, there is no Flush left to call.
    void Finish() noexcept;

    ProviderContainsResult Answer(bool isContained);

private:
    template <class T>
    static ProviderSetting<T> Typed(const ProviderSetting<Value>& setting)
    {
        return {setting.Value.As<T>(), setting.ExistsInProvider};
    }

    bool isFinished = false;
    bool isKeptWriteUnflushed = false;
};

/// A provider that takes one class of configuration.
template <std::derived_from<IConfigurationSettings> Configuration>
class ISettingsProviderOf : public ISettingsProvider
{
public:
    /// Null before Init.
    const std::shared_ptr<Configuration>& CurrentConfiguration() const { return currentConfiguration; }

    void Init(const std::shared_ptr<IConfigurationSettings>& configurationSettings) override
    {
        currentConfiguration = std::dynamic_pointer_cast<Configuration>(configurationSettings);
        if (!currentConfiguration)
            throw InvalidCastException("The provider " + Id() + " needs a " + TypeOf<Configuration>().Name());
    }

protected:
    bool AlwaysFlushes() const { return currentConfiguration && currentConfiguration->AlwaysFlush; }

    void OnDestroy() override
    {
        if (currentConfiguration && currentConfiguration->FlushOnDestroy)
            ISettingsProvider::OnDestroy();
    }

private:
    std::shared_ptr<Configuration> currentConfiguration;
};

} // namespace Providers

using ProviderPointer = std::shared_ptr<Providers::ISettingsProvider>;
using ProviderList = std::vector<ProviderPointer>;

} // namespace Quor::Settings
