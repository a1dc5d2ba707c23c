#include "data/stores/store_request.hpp"

#include "engine/core/text.hpp"
#include "engine/core/thread_pool.hpp"
#include "engine/net/credentials.hpp"
#include "engine/scene/world.hpp"
#include "engine/types/serialization.hpp"
#include "foundation/text/utf8.hpp"
#include "kernel/startup/base_engine.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quor
{
namespace
{

constexpr std::string_view SpaceInQuery = "%20";
constexpr std::string_view SpaceInForm = "+";

bool IsUnreserved(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-._~").find(byte) != std::string_view::npos;
}

std::string PercentEncode(std::string_view text, std::string_view space)
{
    std::string encoded;
    for (const char byte : text)
    {
        if (IsUnreserved(byte))
            encoded += byte;
        else if (byte == ' ')
            encoded += space;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string Encode(const StoreRequest::Fields& fields, std::string_view space)
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(PercentEncode(name, space) + "=" + PercentEncode(value, space));
    return fmt::to_string(fmt::join(pairs, "&"));
}

/// The reply is UTF-8 text; a byte that does not belong to it stands for the replacement character.
bool TryReadObject(std::string text, Instance target)
{
    try
    {
        const Json json = ParseJson(Utf8::Repair(std::move(text)));
        ReadJson(json, target);
        return json.is_object();
    }
    catch (const FormatException&)
    {
        return false;
    }
}

} // namespace

std::string StoreRequest::UrlAt(std::string_view baseAddress, std::string_view path)
{
    if (baseAddress.empty())
        throw InvalidOperationException("The address of the remote store has not been set");
    if (baseAddress.ends_with('/'))
        baseAddress.remove_suffix(1);
    return std::string(baseAddress).append(path);
}

std::string StoreRequest::WithoutSecret(std::string_view message, std::string_view secret)
{
    std::string masked(message);
    if (secret.empty())
        return masked;
    for (const std::string& form :
         {PercentEncode(secret, SpaceInQuery), PercentEncode(secret, SpaceInForm), std::string(secret)})
        masked = ReplaceAll(masked, form, Credentials::Mask);
    return masked;
}

StoreRequest::StoreRequest(std::string url)
    : request{.Url = std::move(url),
              .Timeout =
                  std::chrono::milliseconds(std::max(BaseEngine::Instance()->Configuration()->Networking.Timeout, 0)),
              .ReadsFiles = false}
{
}

StoreRequest& StoreRequest::WithQuery(const Fields& fields)
{
    request.Url += "?" + Encode(fields, SpaceInQuery);
    return *this;
}

StoreRequest& StoreRequest::WithForm(const Fields& fields)
{
    request.Method = "POST";
    request.Headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.Body = Encode(fields, SpaceInForm);
    request.BodyHoldsCredentials = true;
    return *this;
}

StoreRequest& StoreRequest::WithAuthorization(std::string authorization)
{
    request.Headers.emplace_back("Authorization", std::move(authorization));
    return *this;
}

void StoreRequest::SendAndRead(Instance reply) const
{
    // The reader's own message would quote the reply, which may repeat the secrets of the request.
    if (!TryReadObject(request.Fetch(World::Current().Threads().StopToken()), reply))
        throw FormatException("The reply of the remote store is not a JSON result");
}

} // namespace Quor
