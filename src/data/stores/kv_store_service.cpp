#include "data/stores/kv_store_service.hpp"

#include "data/stores/remote_store_configuration.hpp"
#include "data/stores/store_request.hpp"
#include "engine/core/parse_number.hpp"
#include "engine/core/text.hpp"
#include "engine/types/serialization.hpp"

#include <limits>

namespace Quor
{
namespace
{

using TextResult = Result<std::string>;

TextResult Exchange(const std::string& key, const std::string& token, const std::function<StoreRequest()>& makeRequest)
{
    if (key.empty())
        return TextResult(ResultStatus::INVALID_PRECOND);
    try
    {
        auto result = makeRequest().Send<TextResult>();
        result.Message = StoreRequest::WithoutSecret(result.Message, token);
        return result;
    }
    catch (...)
    {
        return TextResult(std::current_exception());
    }
}

std::optional<std::int32_t> ParseCounter(std::string_view text)
{
    while (text.starts_with('"'))
        text.remove_prefix(1);
    while (text.ends_with('"'))
        text.remove_suffix(1);
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseNumber<std::int32_t>(text);
}

} // namespace

std::string KvStoreService::Constants::RootUrl()
{
    return StoreRequest::UrlAt(RemoteStoreConfiguration::Current().KvStoreAddress, "/v1/");
}

std::string KvStoreService::Constants::GetUrl()
{
    return RootUrl() + "values/get";
}

std::string KvStoreService::Constants::SetUrl()
{
    return RootUrl() + "values/set";
}

TextResult KvStoreService::Get(const std::string& key, const std::string& token) const
{
    return Exchange(key, token,
                    [&] {
                        return StoreRequest(Constants::GetUrl()).WithQuery({{"key", key}, {"token", token}});
                    });
}

TextResult KvStoreService::Set(const std::string& key, const Value& value, const std::string& token) const
{
    return Exchange(key, token,
                    [&] {
                        return StoreRequest(Constants::SetUrl())
                            .WithForm({{"key", key}, {"value", Serialize(value)}, {"token", token}});
                    });
}

TextResult KvStoreService::Increment(const std::string& key, const std::string& token) const
{
    TextResult read = Get(key, token);
    if (!read.IsOk())
        return read;

    const std::optional<std::int32_t> counter = ParseCounter(read.Data);
    if (!counter)
        return {ResultStatus::ERROR, "The stored value is not a 32-bit integer", read.Data};
    if (*counter == std::numeric_limits<std::int32_t>::max())
        return {ResultStatus::ERROR, "The stored value is the largest 32-bit integer", read.Data};

    const TextResult written = Set(key, *counter + 1, token);
    return {written.Status, written.Message, std::to_string(*counter + 1)};
}

} // namespace Quor
