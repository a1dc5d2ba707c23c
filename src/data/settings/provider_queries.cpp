/*
 * Puts a question or a change to a list of providers and combines their promises into one. Every
 * provider is called before the combining starts, so none waits for another's answer. AskAll
 * gathers the answers for the queries about who holds a setting, and OnAll carries the writes and
 * removals.
 */
#include "data/settings/provider_queries.hpp"

#include <algorithm>

namespace Quor::Settings::ProviderQueries
{
namespace
{

using namespace Providers;

// The list is taken by value, so the loop keeps its own copy should a provider's call change the
// caller's list.
std::vector<IPromise<ProviderContainsResult>> AskAll(ProviderList providers, const std::string& settingName)
{
    std::vector<IPromise<ProviderContainsResult>> answers;
    for (const ProviderPointer& provider : providers)
        answers.push_back(provider->ContainsAsync(settingName));
    return answers;
}

ProviderPointer ProviderOf(const ProviderContainsResult& answer, const std::string& settingName)
{
    // The callers run this inside Then, so the exception reaches them as a rejection.
    if (!answer.Provider)
        throw Exception("No provider for setting " + settingName + " found");
    return answer.Provider;
}

} // namespace

// Null means either that no id was given or that no provider has it. ObservableSetting takes both
// as no preference and writes to its whole list.
ProviderPointer WithId(const ProviderList& providers, std::string_view id)
{
    const auto found = std::ranges::find(providers, id, &ISettingsProvider::Id);
    return id.empty() || found == providers.end() ? nullptr : *found;
}

ProviderPointer First(const ProviderList& providers)
{
    if (providers.empty())
        throw InvalidOperationException("The settings manager has no providers");
    return providers.front();
}

IPromise<ProviderPointer> FirstFor(const ProviderList& providers, const std::string& settingName)
{
    // The fallback is marked as containing the setting, so one that nobody holds goes to the front
    // provider: of A and B, B is chosen when it alone holds the setting, and A when neither does.
    // An empty list throws at once, before there is a promise.
    const ProviderContainsResult fallback{true, First(providers)};
    return Promise<ProviderContainsResult>::FirstOrDefault(&ProviderContainsResult::IsContained, fallback,
                                                           AskAll(providers, settingName), true)
        .Then([settingName](const ProviderContainsResult& answer) { return ProviderOf(answer, settingName); });
}

IPromise<ProviderList> AllHolding(const ProviderList& providers, const std::string& settingName)
{
    return Promise<ProviderContainsResult>::Where(&ProviderContainsResult::IsContained, AskAll(providers, settingName))
        .Then(
            [settingName](const std::vector<ProviderContainsResult>& answers)
            {
                // Stays empty when no provider holds the setting, which is not an error here.
                ProviderList holding;
                for (const ProviderContainsResult& answer : answers)
                    holding.push_back(ProviderOf(answer, settingName));
                return holding;
            });
}

IPromise<bool> AnyHolds(const ProviderList& providers, const std::string& settingName)
{
    return Promise<ProviderContainsResult>::Any(&ProviderContainsResult::IsContained, AskAll(providers, settingName));
}

IPromise<Value> Read(ProviderList providers, const SettingQuery& query, bool stopOnException)
{
    using Setting = ProviderSetting<Value>;
    std::vector<IPromise<Setting>> answers;
    for (const ProviderPointer& provider : providers)
        answers.push_back(provider->GetValueAsync(query));
    // An answer marked as not existing is passed over, whatever value it carries: of a default
    // marked false and an 8 marked true, the 8 is taken. The query's default is left for when no
    // provider has the setting.
    return Promise<Setting>::FirstOrDefault(&Setting::ExistsInProvider, Setting{query.DefaultValue, false}, answers,
                                            stopOnException)
        .Then([](const Setting& setting) { return setting.Value; });
}

// An operation should report failure through its promise. One that throws ends the loop, and the
// providers after it are not called.
IPromise<> OnAll(ProviderList providers, const std::function<IPromise<>(ISettingsProvider&)>& operation)
{
    std::vector<IPromise<>> operations;
    for (const ProviderPointer& provider : providers)
        operations.push_back(operation(*provider));
    return Promise<>::All(operations);
}

IPromise<> WriteToAll(const ProviderList& providers, const std::string& settingName, const Value& value)
{
    // Capturing by reference is enough, because OnAll makes all its calls before it returns.
    return OnAll(providers, [&](ISettingsProvider& provider) { return provider.SetValueAsync(settingName, value); });
}

IPromise<> RemoveFromAll(const ProviderList& providers, const std::string& settingName)
{
    return OnAll(providers, [&](ISettingsProvider& provider) { return provider.Remove(settingName); });
}

} // namespace Quor::Settings::ProviderQueries
