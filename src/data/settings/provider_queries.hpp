// The questions that the settings manager and the observable settings put to a list of providers. All are asked in the
// order of the list. The list is taken by value, since a provider's callbacks may change the caller's.
#pragma once

#include "data/settings/settings_provider.hpp"

namespace Quor::Settings::ProviderQueries
{

/// Null when the id is empty, or no provider has exactly that one.
ProviderPointer WithId(const ProviderList& providers, std::string_view id);

/// Throws InvalidOperationException when there is none.
ProviderPointer First(const ProviderList& providers);

/// The first that says at once that it holds the setting, or else First. The promise is settled when it is returned.
IPromise<ProviderPointer> FirstFor(const ProviderList& providers, const std::string& settingName);

IPromise<ProviderList> AllHolding(const ProviderList& providers, const std::string& settingName);
IPromise<bool> AnyHolds(const ProviderList& providers, const std::string& settingName);

/// The first value that a provider has at once, or else the default.
IPromise<Value> Read(ProviderList providers, const Providers::SettingQuery& query, bool stopOnException);

/// Starts the operation on each provider, and resolves when all have.
IPromise<> OnAll(ProviderList providers, const std::function<IPromise<>(Providers::ISettingsProvider&)>& operation);

IPromise<> WriteToAll(const ProviderList& providers, const std::string& settingName, const Value& value);
IPromise<> RemoveFromAll(const ProviderList& providers, const std::string& settingName);

} // namespace Quor::Settings::ProviderQueries
