#include "data/settings/settings_provider.hpp"

#include "engine/core/console.hpp"

namespace Quor::Settings::Providers
{

void ISettingsProvider::Dispose()
{
    isFinished = true;
    Flush().Catch(Log::Exception);
}

void ISettingsProvider::OnDestroy()
{
    Flush().Catch(Log::Exception);
}

IPromise<> ISettingsProvider::FlushKeptWrite(const std::function<void()>& flush) const
{
    try
    {
        flush();
        return Promise<>::Resolved();
    }
    catch (...)
    {
        return Promise<>::Rejected(UnflushedWriteException(MessageOf(std::current_exception())));
    }
}

std::exception_ptr ISettingsProvider::SetKeptValue(const std::string& settingName, const Value& value)
{
    isKeptWriteUnflushed = false;
    try
    {
        SetValue(settingName, value);
        return nullptr;
    }
    catch (...)
    {
        if (std::exchange(isKeptWriteUnflushed, false))
            return std::current_exception();
        throw;
    }
}

void ISettingsProvider::FlushKeptWriteNow(const std::function<void()>& flush)
{
    try
    {
        flush();
    }
    catch (...)
    {
        isKeptWriteUnflushed = true;
        throw;
    }
}

void ISettingsProvider::Finish() noexcept
{
    if (!std::exchange(isFinished, true))
        Log::Guard([this] { OnDestroy(); });
}

ProviderContainsResult ISettingsProvider::Answer(bool isContained)
{
    return {isContained, std::static_pointer_cast<ISettingsProvider>(shared_from_this())};
}

void ISettingsProvider::Describe(Type<ISettingsProvider>& type)
{
    type.Base<CoreBaseInstantiable>();
}

} // namespace Quor::Settings::Providers
