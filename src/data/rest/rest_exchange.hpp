// One performance of a REST request. It has its own copy of all that it needs, so it may run on any thread, and outlast
// the record, the service and the scene. The application's quit cuts it short.
#pragma once

#include "data/rest/rest_response.hpp"
#include "engine/net/web_request.hpp"
#include "foundation/text/core_configuration.hpp"
#include "kernel/startup/framework_configuration.hpp"

namespace Quor
{

class RestExchange
{
public:
    static constexpr int MaxRedirects = 4;
    static constexpr std::size_t MaxReplyHeaderBytes = 4096;

    RestExchange(RestResponse::Description request, const RestService& service);

    bool LogsTraffic() const { return networking.LogTraffic; }

    /// Blocks, and gives the bytes of the reply. Throws when the request fails.
    std::string Perform() const;

private:
    std::string PerformFakeRequest() const;
    std::string PerformRequest() const;
    WebRequest CreateRequest() const;
    void AttachBody(WebRequest& web) const;
    std::string TrafficLine(const WebRequest& web) const;
    std::string Tagged(std::string_view message) const;

    RestResponse::Description request;
    FrameworkConfiguration::NetworkingConfiguration networking;
    CoreConfiguration logConfiguration;
    std::stop_token stop;
};

} // namespace Quor
