// One request, and the response that is being put together for it. It belongs to one thread at a time, and may outlive
// both its connection and the listener: the response then goes nowhere.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "foundation/quor.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quor
{

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using QueryDictionary = OrderedMap<std::string, std::string>;

struct HttpRequest
{
    std::string Method;
    /// The path and the query, as sent.
    std::string Target;
    HttpHeaders Headers;

    /// By name, ignoring case.
    std::optional<std::string> Header(std::string_view name) const;

    /// Decoded and without the query. Nothing is resolved or cut: it may hold any byte, and parent segments.
    std::string LocalPath() const;

    /// Empty when a parameter has no name, as in "?=1" and "?1". Of a repeated name the last value counts.
    QueryDictionary Query() const;

    /// Fit for the log: whatever is not printable is percent-encoded.
    std::string Url() const;
};

struct HttpResponse
{
    static constexpr int Ok = 200;
    static constexpr int Unauthorized = 401;
    static constexpr int ServiceUnavailable = 503;

    int Status = Ok;
    std::string ContentType;
    HttpHeaders Headers;
    std::string Body;
};

class HttpContext
{
public:
    using Sender = std::function<void(HttpResponse)>;

    HttpContext(HttpRequest request, Sender send);
    /// Closes, so that no client waits for a request that everyone has let go of.
    ~HttpContext();
    HttpContext(const HttpContext&) = delete;
    HttpContext& operator=(const HttpContext&) = delete;

    const HttpRequest Request;
    HttpResponse Response;

    /// Sends the response as it stands, in one piece and with its length. Only the first call counts.
    void Close();

private:
    Sender send;
};

} // namespace Quor
