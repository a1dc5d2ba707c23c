#include "data/settings/observable_setting.hpp"

#include "data/settings/provider_queries.hpp"

namespace Quor::Settings
{
namespace
{

bool IsUnflushedWrite(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const Providers::UnflushedWriteException&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

} // namespace

void ObservableSetting::Initialize(ProviderList settingsProviders, std::string observedSetting)
{
    providers = std::move(settingsProviders);
    query.SettingName = std::move(observedSetting);
}

IPromise<bool> ObservableSetting::IsAvailable() const
{
    return isRemoved ? Promise<bool>::Resolved(false) : ProviderQueries::AnyHolds(providers, SettingName());
}

ListenerId ObservableSetting::AddCallback(std::function<void()> callback)
{
    return onChanged.Add(std::move(callback));
}

ListenerId ObservableSetting::AddCallback(const Object& owner, std::function<void()> callback)
{
    return onChanged.Add(owner, std::move(callback));
}

void ObservableSetting::RemoveCallback(ListenerId callback)
{
    onChanged.Remove(callback);
}

IPromise<Value> ObservableSetting::GetValue() const
{
    return ProviderQueries::Read(providers, query, true);
}

ProviderList ObservableSetting::TargetsOf(const Value& value, std::string_view preferredProviderId) const
{
    if (value.Type() != query.Type && query.Type->Kind() != TypeKind::Any)
        value.ThrowInvalidCast(*query.Type);
    const ProviderPointer preferred = ProviderQueries::WithId(providers, preferredProviderId);
    return preferred ? ProviderList{preferred} : providers;
}

void ObservableSetting::SetValue(const Value& value, std::string_view preferredProviderId)
{
    for (const ProviderPointer& provider : TargetsOf(value, preferredProviderId))
        provider->SetValue(SettingName(), value);
    isRemoved = false;
    onChanged.Raise();
}

IPromise<> ObservableSetting::SetValueAsync(const Value& value, std::string_view preferredProviderId)
{
    const Promise<> written;
    ProviderQueries::WriteToAll(TargetsOf(value, preferredProviderId), SettingName(), value)
        .Done(
            [self = shared_from_this(), written]
            {
                self->isRemoved = false;
                written.Resolve();
                self->onChanged.Raise();
            },
            [self = shared_from_this(), written](const std::exception_ptr& error)
            {
                written.Reject(error);
                // The value can be read even though it did not reach the store, so its listeners hear of it.
                if (IsUnflushedWrite(error))
                {
                    self->isRemoved = false;
                    self->onChanged.Raise();
                }
            });
    return written;
}

IPromise<> ObservableSetting::Remove()
{
    const auto self = shared_from_this();
    return GetValue()
        .Then(
            [self](const Value& last)
            {
                self->query.DefaultValue = last;
                return ProviderQueries::RemoveFromAll(self->providers, self->SettingName());
            })
        .Then(
            [self]
            {
                self->isRemoved = true;
                self->onChanged.Raise();
            });
}

} // namespace Quor::Settings
