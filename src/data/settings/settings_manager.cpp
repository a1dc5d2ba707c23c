#include "data/settings/settings_manager.hpp"

#include "data/settings/provider_queries.hpp"
#include "foundation/promises/promise_helpers.hpp"
#include "kernel/scheduling/smart_scheduler.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/sockets.hpp"

namespace Quor::Settings
{

using Providers::ISettingsProvider;

void SettingsManager::RemoveProvider(const ProviderPointer& provider)
{
    if (const auto found = std::ranges::find(providers, provider); found != providers.end())
        providers.erase(found);
}

void SettingsManager::RemoveProvider(std::string_view providerId)
{
    std::erase_if(providers, [providerId](const ProviderPointer& provider) { return provider->Id() == providerId; });
}

void SettingsManager::AddProvider(const ProviderConfiguration& providerConfiguration)
{
    const std::string& id = providerConfiguration.Id;
    if (providerContainer.Instantiables().empty())
        providerContainer.LoadFromAssembly(false);
    try
    {
        ProviderPointer provider = providerContainer.Instantiate(id);
        if (!provider)
            throw KeyNotFoundException("No class of settings provider has the id \"" + id + "\"");
        provider->Init(providerConfiguration.Settings);
        providers.push_back(std::move(provider));
    }
    catch (...)
    {
        Log::Error("Failed to initialize provider with id " + (id.empty() ? "NULL" : id));
        Log::Exception(std::current_exception());
    }
}

void SettingsManager::AddProvider(const ProviderPointer& provider)
{
    if (!provider)
        throw ArgumentException("There is no settings provider to add");
    if (std::ranges::find(providers, provider) == providers.end())
        providers.push_back(provider);
}

void SettingsManager::Init()
{
    Init(BaseEngine()->Configuration()->Settings);
}

void SettingsManager::Init(const std::optional<SettingsConfiguration>& settings)
{
    providerContainer.LoadFromAssembly(false);
    if (!settings)
        return;

    providers.clear();
    for (const ProviderConfiguration& configuration : settings->ProviderConfigurations)
        AddProvider(configuration);
    if (const auto scheduler = BaseEngine()->Scheduler(); scheduler && settings->FlushInterval > 0)
        scheduler->AddTask(
            this, [this] { FlushPeriodically(); }, settings->FlushInterval);
    isInitialized = true;
}

void SettingsManager::FlushPeriodically()
{
    if (flushingPromise && flushingPromise.CurState() == PromiseState::Pending)
        return;
    // Inside the chain, a provider that throws is a failed flush like any other, and waits for the next interval.
    flushingPromise = Promise<>::Resolved().Then([this] { return FlushSettingsAsync(); }).Catch(Log::Exception);
}

bool SettingsManager::Cascades() const
{
    return BaseEngine()->Configuration()->Settings.ProviderUpdatePolicy == ProviderUpdatePolicy::CascadeAllProviders;
}

ProviderPointer SettingsManager::FirstHolding(const std::string& settingName) const
{
    const auto found = std::ranges::find_if(providers, [&settingName](const ProviderPointer& provider)
                                            { return provider->Contains(settingName).IsContained; });
    return found == providers.end() ? nullptr : *found;
}

std::shared_ptr<ObservableSetting> SettingsManager::FindObservable(const std::string& settingName) const
{
    const auto found = observableSettings.find(settingName);
    return found == observableSettings.end() ? nullptr : found->second;
}

IPromise<Value> SettingsManager::GetValueAsync(const SettingQuery& query)
{
    return ProviderQueries::Read(providers, query, false);
}

Value SettingsManager::GetValue(const SettingQuery& query)
{
    const ProviderPointer provider = FirstHolding(query.SettingName);
    return provider ? provider->GetValue(query).Value : query.DefaultValue;
}

ProviderList SettingsManager::TargetsOf(const std::string& settingName, std::string_view preferredProviderId) const
{
    ProviderList targets;
    if (preferredProviderId.empty() && Cascades())
    {
        std::ranges::copy_if(providers, std::back_inserter(targets),
                             [&settingName](const ProviderPointer& provider)
                             { return provider->Contains(settingName).IsContained; });
    }
    else if (const ProviderPointer preferred = ProviderQueries::WithId(providers, preferredProviderId))
        targets.push_back(preferred);
    else if (const ProviderPointer holder = FirstHolding(settingName))
        targets.push_back(holder);

    if (targets.empty())
        targets.push_back(ProviderQueries::First(providers));
    return targets;
}

void SettingsManager::SetValue(const std::string& settingName, const Value& value, std::string_view preferredProviderId)
{
    // A callback may let go of the last hold on the manager.
    const auto self = shared_from_this();
    if (const auto observable = FindObservable(settingName))
        observable->SetValue(value, preferredProviderId);
    for (const ProviderPointer& provider : TargetsOf(settingName, preferredProviderId))
        provider->SetValue(settingName, value);
}

IPromise<> SettingsManager::SetValueAsync(const std::string& settingName, const Value& value,
                                          std::string_view preferredProviderId)
{
    if (const auto observable = FindObservable(settingName))
        return observable->SetValueAsync(value, preferredProviderId);
    if (const ProviderPointer preferred = ProviderQueries::WithId(providers, preferredProviderId))
        return preferred->SetValueAsync(settingName, value);
    if (!preferredProviderId.empty() || !Cascades())
    {
        return ProviderQueries::FirstFor(providers, settingName)
            .Then([settingName, value](const ProviderPointer& provider)
                  { return provider->SetValueAsync(settingName, value); });
    }
    return ProviderQueries::AllHolding(providers, settingName)
        .Then(
            [all = providers, settingName, value](const ProviderList& holding)
            {
                return holding.empty() ? ProviderQueries::First(all)->SetValueAsync(settingName, value)
                                       : ProviderQueries::WriteToAll(holding, settingName, value);
            });
}

IPromise<std::shared_ptr<ObservableSetting>> SettingsManager::Observe(const std::string& settingName,
                                                                      std::shared_ptr<ObservableSetting> candidate)
{
    if (auto known = FindObservable(settingName))
    {
        if (known->ValueType() != candidate->ValueType())
        {
            throw InvalidCastException("The setting " + settingName + " is observed as " + known->ValueType().Name() +
                                       ", not as " + candidate->ValueType().Name());
        }
        return Promise<std::shared_ptr<ObservableSetting>>::Resolved(std::move(known));
    }

    // The choice is never left pending, so the callback has run when this returns.
    return ProviderQueries::FirstFor(providers, settingName)
        .Then(
            [&](const ProviderPointer& provider)
            {
                candidate->Initialize({provider}, settingName);
                return observableSettings[settingName] = candidate;
            });
}

IPromise<> SettingsManager::ResetPlayerSettingsAsync()
{
    return ProviderQueries::OnAll(providers, &ISettingsProvider::Reset);
}

void SettingsManager::ResetPlayerSettings()
{
    PromiseHelpers::WaitFor(ResetPlayerSettingsAsync(), BLOCKING_TIMEOUT);
}

IPromise<> SettingsManager::RemoveSettingAsync(const std::string& settingName)
{
    if (Cascades())
    {
        return ProviderQueries::AllHolding(providers, settingName)
            .Then([settingName](const ProviderList& holding)
                  { return ProviderQueries::RemoveFromAll(holding, settingName); });
    }
    return ProviderQueries::FirstFor(providers, settingName)
        .Then([settingName](const ProviderPointer& provider) { return provider->Remove(settingName); });
}

void SettingsManager::RemoveSetting(const std::string& settingName)
{
    PromiseHelpers::WaitFor(RemoveSettingAsync(settingName), BLOCKING_TIMEOUT);
}

IPromise<bool> SettingsManager::ContainsSettingAsync(const std::string& settingName)
{
    return ProviderQueries::AnyHolds(providers, settingName);
}

bool SettingsManager::ContainsSetting(const std::string& settingName)
{
    const IPromise<bool> answer = ContainsSettingAsync(settingName);
    PromiseHelpers::WaitFor(answer, BLOCKING_TIMEOUT);
    bool isContained = false;
    if (answer.CurState() == PromiseState::Resolved)
        answer.Then([&isContained](bool value) { isContained = value; });
    return isContained;
}

IPromise<> SettingsManager::FlushSettingsAsync()
{
    return ProviderQueries::OnAll(providers, &ISettingsProvider::Flush);
}

void SettingsManager::FlushSettings()
{
    PromiseHelpers::WaitFor(FlushSettingsAsync(), BLOCKING_TIMEOUT);
}

void SettingsManager::Describe(Type<SettingsManager>& type)
{
    type.Base<CoreBase>().Implements<ISettingsManager>().Attribute(SettingsManagerAttribute{TypeOf<ISettingsManager>});
}

} // namespace Quor::Settings
