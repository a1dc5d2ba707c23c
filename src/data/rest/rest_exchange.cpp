#include "data/rest/rest_exchange.hpp"

#include "data/rest/rest_service.hpp"
#include "engine/core/text.hpp"
#include "engine/core/thread_pool.hpp"
#include "engine/net/credentials.hpp"
#include "engine/scene/world.hpp"
#include "foundation/text/string_utils.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace Quor
{
namespace
{

using RestMethod = RestResponse::RestMethod;

/// About three weeks: as good as for ever, and still within the range of the clock.
constexpr float LongestFakeDelaySeconds = 2e6f;

const char* NameOf(RestMethod method)
{
    constexpr std::array names{"", "GET", "POST", "PUT", "DELETE"};
    return names.at(static_cast<std::size_t>(method));
}

void CheckHeader(const std::string& name, const std::string& value)
{
    constexpr std::array setByClient{"Connection", "Content-Length",    "Content-Type", "Expect",
                                     "Host",       "Transfer-Encoding", "User-Agent"};
    if (!WebRequest::IsWellFormedHeader(name, {}))
        throw ArgumentException("A header is left out: its name is malformed");
    if (!WebRequest::IsWellFormedHeader(name, value))
        throw ArgumentException(fmt::format("The header \"{}\" is left out: its value holds a line break", name));
    if (std::ranges::any_of(setByClient, [&name](const char* own) { return EqualsIgnoreCase(name, own); }))
        throw ArgumentException(fmt::format("The header \"{}\" is left out: the client sets it itself", name));
}

} // namespace

RestExchange::RestExchange(RestResponse::Description request, const RestService& service)
    : request(std::move(request)),
      networking(service.Networking()),
      logConfiguration(service.Config()),
      stop(World::Current().Threads().StopToken())
{
}

std::string RestExchange::Perform() const
{
    return request.IsFake ? PerformFakeRequest() : PerformRequest();
}

std::string RestExchange::PerformFakeRequest() const
{
    const std::chrono::duration<float> delay(
        request.FakeDelay > 0 ? std::min(request.FakeDelay, LongestFakeDelaySeconds) : 0);
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, std::chrono::floor<std::chrono::milliseconds>(delay),
                                           [] { return false; });
    if (stop.stop_requested())
        throw PromiseCancelledException("The request was cancelled");
    if (request.FakeFail)
        throw Exception("Fake fail");
    return Serialize(request.FakeData);
}

std::string RestExchange::PerformRequest() const
{
    try
    {
        WebRequest web = CreateRequest();
        if (LogsTraffic())
            Log::Message(Tagged(TrafficLine(web)));
        AttachBody(web);

        std::string reply = web.Fetch(stop);
        if (LogsTraffic())
            Log::Message(Tagged(Utf8::Repair(reply)));
        return reply;
    }
    catch (...)
    {
        if (LogsTraffic())
            Log::Warning(Tagged(ToString(std::current_exception())));
        throw;
    }
}

WebRequest RestExchange::CreateRequest() const
{
    WebRequest web{.Url = request.Url,
                   .Method = NameOf(request.Method),
                   .StallTimeout = std::chrono::milliseconds(networking.Timeout),
                   .MaxRedirects = MaxRedirects,
                   .MaxHeaderBytes = MaxReplyHeaderBytes,
                   .ValidatesCertificate = !networking.DisableCertificateValidation,
                   .ReadsFiles = false};
    if (!networking.UserAgent.empty())
        web.Headers.emplace_back("User-Agent", networking.UserAgent);
    for (const auto& header : request.Headers)
    {
        if (Log::Guard([&header] { CheckHeader(header.first, header.second); }))
            web.Headers.emplace_back(header);
    }
    return web;
}

void RestExchange::AttachBody(WebRequest& web) const
{
    if (request.Method == RestMethod::Get || (!request.RawRequestData && !request.BinaryRequestData))
        return;
    if (!request.RequestContentType.empty())
        web.Headers.emplace_back("Content-Type", request.RequestContentType);
    if (request.RawRequestData)
        web.Body = request.RawRequestData;
    else
        web.BodyStream = request.BinaryRequestData;
}

std::string RestExchange::TrafficLine(const WebRequest& web) const
{
    std::vector<std::string> headers;
    headers.reserve(web.Headers.size());
    for (const auto& [name, value] : web.Headers)
        headers.push_back(fmt::format("{}: {}", name, Credentials::IsSecretName(name) ? Credentials::Mask : value));
    return fmt::format("{} {}\n----\n{}\n----\n{}", web.Method, Credentials::MaskUrl(web.Url), fmt::join(headers, "\n"),
                       request.RawRequestData.value_or(request.BinaryRequestData ? "std::istream" : ""));
}

std::string RestExchange::Tagged(std::string_view message) const
{
    return Utils::StringUtils::Tag(message, logConfiguration.Tag, logConfiguration.Color);
}

} // namespace Quor
