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
    // Every provider is written, and the first failure passes on once the listeners have heard of a value that one of
    // them kept: it can be read even where only the flush after it failed.
    std::exception_ptr failure;
    bool isKept = false;
    for (const ProviderPointer& provider : TargetsOf(value, preferredProviderId))
    {
        try
        {
            const std::exception_ptr unflushed = provider->SetKeptValue(SettingName(), value);
            isKept = true;
            if (!failure)
                failure = unflushed;
        }
        catch (...)
        {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (isKept)
    {
        isRemoved = false;
        onChanged.Raise();
    }
    if (failure)
        std::rethrow_exception(failure);
}

IPromise<> ObservableSetting::SetValueAsync(const Value& value, std::string_view preferredProviderId)
{
    /// The writes of one call.
    struct Writes
    {
        std::size_t Pending = 0;
        bool IsKept = false;
        bool HasFailed = false;
    };

    const ProviderList targets = TargetsOf(value, preferredProviderId);
    const Promise<> written;
    const auto writes = std::make_shared<Writes>(Writes{.Pending = targets.size()});
    // The promise settles as all the writes together do, rejected by the first failure. The listeners hear once every
    // write has settled, when one of them kept the value: it can be read there, even where the flush after it failed.
    const auto settle = [self = shared_from_this(), written, writes]
    {
        if (--writes->Pending > 0)
            return;
        if (writes->IsKept)
            self->isRemoved = false;
        if (!writes->HasFailed)
            written.Resolve();
        if (writes->IsKept)
            self->onChanged.Raise();
    };
    if (targets.empty())
    {
        // Nothing to wait for: as a write that every provider has taken.
        writes->Pending = 1;
        writes->IsKept = true;
        settle();
    }
    for (const ProviderPointer& provider : targets)
    {
        provider->SetValueAsync(SettingName(), value)
            .Done(
                [writes, settle]
                {
                    writes->IsKept = true;
                    settle();
                },
                [writes, written, settle](const std::exception_ptr& error)
                {
                    writes->IsKept = writes->IsKept || IsUnflushedWrite(error);
                    if (!std::exchange(writes->HasFailed, true))
                        written.Reject(error);
                    settle();
                });
    }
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
