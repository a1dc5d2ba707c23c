/*
 * Carries a request from its check to its final reply. Send tests it with FaultOf, performs it
 * and, as long as a reply names a redirect, has a copy rewritten by Redirect for the next attempt.
 * Fetch and SendAsync both go through Send: the first turns a failure into an exception, the
 * second runs on the world's threads.
 */
#include "engine/net/web_request.hpp"

#include "engine/core/text.hpp"
#include "engine/core/thread_pool.hpp"
#include "engine/net/credentials.hpp"
#include "engine/net/web_transfer.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int MovedPermanently = 301;
constexpr int Found = 302;
constexpr int SeeOther = 303;

bool BreaksLine(std::string_view text)
{
    // The length is given because the view would otherwise end before the zero byte, which is one
    // of the three searched for.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool IsToken(std::string_view text)
{
    constexpr std::string_view separators = "\"(),/:;<=>?@[\\]{}";
    const auto belongs = [separators](unsigned char byte)
    { return byte > ' ' && byte <= '~' && separators.find(static_cast<char>(byte)) == std::string_view::npos; };
    return !text.empty() && std::ranges::all_of(text, belongs);
}

/// Why it cannot be sent; null when it can.
const char* FaultOf(const WebRequest& request)
{
    if (BreaksLine(request.Url) || !IsToken(request.Method))
        return "The address or the method is malformed";
    // A file address has no origin, so this test applies only where files are refused.
    if (!request.ReadsFiles && WebTransfer::OriginOf(request.Url).empty())
        return "The address is not a valid http or https address";
    for (const auto& [name, value] : request.Headers)
    {
        if (!WebRequest::IsWellFormedHeader(name, value))
            return "A header is malformed";
    }
    return nullptr;
}

/// Turns the request into the one that the redirect asks for, or tells why that cannot be done. libcurl is not left to
/// do this, because the only secret headers that it knows are "Authorization" and "Cookie".
const char* Redirect(WebRequest& request, int status, const std::string& target)
{
    if (request.MaxRedirects-- <= 0)
        return "The server redirected too many times";
    const std::string origin = WebTransfer::OriginOf(target);
    if (origin.empty())
        return "The server redirected to an address that is neither http nor https";

    // A 303 turns anything but HEAD into a GET, a 301 or 302 only a POST; 307 and 308 pass by with
    // method and body intact. This comes before the stream test, so a streamed upload answered
    // with 303 goes on as a GET.
    if (status == SeeOther ? request.Method != "HEAD"
                           : request.Method == "POST" && (status == MovedPermanently || status == Found))
    {
        request.Method = "GET";
        request.Body.reset();
        request.BodyStream.reset();
        std::erase_if(request.Headers,
                      [](const auto& header) { return EqualsIgnoreCase(header.first, "Content-Type"); });
    }
    if (request.BodyStream)
        return "The server redirected an upload, which cannot be sent twice";

    if (origin != WebTransfer::OriginOf(request.Url))
    {
        if (request.Body && request.BodyHoldsCredentials)
            return "The server redirected credentials to another host";
        // Headers dropped here stay dropped on later hops, because Send keeps rewriting the same
        // copy.
        std::erase_if(request.Headers, [](const auto& header) { return Credentials::IsSecretName(header.first); });
    }
    request.Url = target;
    return nullptr;
}

} // namespace

bool WebRequest::IsWellFormedHeader(std::string_view name, std::string_view value)
{
    return IsToken(name) && !BreaksLine(value);
}

WebResponse WebRequest::Send(const std::stop_token& stop) const
{
    if (const char* fault = FaultOf(*this))
        return {.Error = fault};

    // Taken once, so that all hops share one Timeout.
    const SteadyClock::time_point deadline = SteadyClock::now() + Timeout;
    WebTransfer::Reply reply = WebTransfer::Perform(*this, stop);
    if (reply.Redirect.empty())
        return std::move(reply.Response);

    for (WebRequest next = *this; !reply.Redirect.empty(); reply = WebTransfer::Perform(next, stop))
    {
        if (const char* fault = Redirect(next, reply.Response.Status, reply.Redirect))
            return {.Outcome = WebOutcome::DataFailure, .Status = reply.Response.Status, .Error = fault};
        // Zero would mean no limit, so a deadline that has passed still leaves 1 ms. With a
        // Timeout of 1000 ms and 400 ms spent, the next hop gets 600.
        if (Timeout > 0ms)
            next.Timeout = std::max(1ms, std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()));
    }
    return std::move(reply.Response);
}

std::string WebRequest::Fetch(const std::stop_token& stop) const
{
    WebResponse response = Send(stop);
    if (!response.Succeeded())
        throw WebException(response);
    return std::move(response.Body);
}

std::shared_ptr<const WebOperation> WebRequest::SendAsync(World& world) const
{
    auto operation = std::make_shared<WebOperation>();
    // The task holds its own copy of the request and a share of the operation, so the caller may
    // drop both.
    world.Threads().Run(
        [operation, request = *this, stop = world.Threads().StopToken()]
        {
            operation->response = request.Send(stop);
            // Set last: whoever sees it true in IsDone also sees the finished response.
            operation->done = true;
        });
    return operation;
}

} // namespace Vessa
