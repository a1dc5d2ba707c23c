#include "remote/http/web_server.hpp"

#include "engine/core/thread_pool.hpp"
#include "engine/engine.hpp"
#include "engine/net/credentials.hpp"
#include "foundation/text/string_utils.hpp"
#include "kernel/facade/shared_services.hpp"
#include "kernel/startup/base_engine.hpp"
#include "remote/http/firmware_router.hpp"
#include "remote/http/http_listener.hpp"
#include "remote/http/listening_socket.hpp"

#include <fmt/core.h>
#include <sodium.h>

namespace Quor
{
namespace
{

using Utils::StringUtils::Tag;

/// Digests are compared, so that the time taken tells nothing of the key, not even its length.
using Digest = std::array<unsigned char, crypto_hash_sha256_BYTES>;

Digest DigestOf(std::string_view text)
{
    Digest digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return digest;
}

void TurnAway(HttpContext& context)
{
    context.Response.Status = HttpResponse::ServiceUnavailable;
    context.Close();
}

} // namespace

/// What happens to each request that the listener accepts. Work items share it in place of the server, which must end
/// on the main thread, and may do so while they run.
class WebServer::ListenerWorker
{
public:
    ListenerWorker(const WebServer& server, const FrameworkConfiguration& configuration)
        : router(server.firmwareRouter),
          token(server.cancellationTokenSource.get_token()),
          logPrefix(Tag("", server)),
          logsRequests(configuration.Logging.DisplayWebserverLogs)
    {
        if (!configuration.WebServer.PrivateKey.empty())
            key = DigestOf(configuration.WebServer.PrivateKey);
    }

    void Handle(const std::shared_ptr<HttpContext>& context) const
    {
        const HttpRequest& request = context->Request;
        if (token.stop_requested())
            return TurnAway(*context);
        if (logsRequests)
            Log::Message(logPrefix + "Requested " + Credentials::MaskUrl(request.Url()));

        if (const auto origin = request.Header("Origin"))
        {
            context->Response.Headers = {{"Access-Control-Allow-Origin", *origin},
                                         {"Access-Control-Allow-Credentials", "true"},
                                         {"Access-Control-Allow-Headers", "X-Requested-With, privatekey"}};
            if (request.Method == "OPTIONS")
                return context->Close();
        }

        if (FirmwareRouter::RouteOf(request.LocalPath()) != FirmwareRouter::Route::Asset && !CarriesKey(request))
        {
            context->Response.Status = HttpResponse::Unauthorized;
            return context->Close();
        }
        Route(context);
    }

private:
    bool CarriesKey(const HttpRequest& request) const
    {
        const Digest given = DigestOf(request.Header("privatekey").value_or(""));
        return key && sodium_memcmp(given.data(), key->data(), given.size()) == 0;
    }

    void Route(const std::shared_ptr<HttpContext>& context) const
    {
        const auto fail = [context, token = token](const std::exception_ptr& error)
        {
            // The server outlasts its scene by a moment. A dashboard that polls meets that often, and it is no fault.
            if (token.stop_requested() || !World::Current().Get<SharedServices>().Queue.Get())
                return TurnAway(*context);
            Log::Exception(error);
            context->Close();
        };
        try
        {
            router->ProcessRequest(context).Then([context] { context->Close(); }, fail);
        }
        catch (...)
        {
            fail(std::current_exception());
        }
    }

    std::shared_ptr<const FirmwareRouter> router;
    std::stop_token token;
    std::string logPrefix;
    bool logsRequests;
    /// Without one, nothing that needs a key is served.
    std::optional<Digest> key;
};

WebServer::WebServer(int listeningPort)
    : ListeningPort(listeningPort),
      httpListener(std::make_unique<HttpListener>()),
      firmwareRouter(std::make_shared<FirmwareRouter>())
{
    SetConfig({"web-server", Color::Red()});
}

WebServer::~WebServer()
{
    Stop();
}

void WebServer::Start()
{
    Log::Guard(
        [this]
        {
            if (!httpListener)
                throw InvalidOperationException("A web server that has been disposed cannot start");
            if (httpListener->IsListening())
                return;

            World& world = World::Current();
            auto& socket = world.Get<ListeningSocket>();
            cancellationTokenSource = {};
            const auto worker = std::make_shared<const ListenerWorker>(*this, *BaseEngine()->Configuration());
            httpListener->Start(socket.Open(ListeningPort),
                                [worker, &threads = world.Threads()](std::shared_ptr<HttpContext> context)
                                { threads.Run([worker, context = std::move(context)] { worker->Handle(context); }); });
            Log::Message(Tag(fmt::format("Listening to port {}", socket.Port()), *this));
        });
}

void WebServer::Stop()
{
    cancellationTokenSource.request_stop();
    if (!httpListener || !httpListener->IsListening())
        return;
    httpListener->Stop();
    // The end of listening, said once; the requests that it turns away do not say it again.
    Log::Message("[web-server] Listening cancelled");
}

void WebServer::Dispose()
{
    if (!httpListener)
        return;
    Stop();
    httpListener = nullptr;
    firmwareRouter = nullptr;
    Log::Message(Tag("Server stopped", *this));
}

void WebServer::Describe(Type<WebServer>& type)
{
    type.Base<CoreBase>().Implements<IWebServer>().Constructor<int>();
}

} // namespace Quor
