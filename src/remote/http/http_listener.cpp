#include "remote/http/http_listener.hpp"

#include "engine/core/console.hpp"

#include <microhttpd.h>

#include <condition_variable>
#include <mutex>
#include <unordered_map>

namespace Quor
{
namespace
{

constexpr unsigned NetworkThreads = 4;
/// Half of the descriptors that a process usually may have, so that a flood leaves the game able to open its files.
constexpr unsigned MaxConnections = 512;
constexpr unsigned IdleTimeoutSeconds = 30;
/// How long a stop lets the last responses get out.
constexpr std::chrono::milliseconds StopGrace{5};

/// One request, from its first line to the end of its response.
struct Exchange
{
    /// The library's own decoding cuts a path at "%00".
    std::string Target;
    bool HasHeaders = false;
    bool WasHandedOver = false;
    std::optional<HttpResponse> Response;
};

/// What the library keeps for each request.
using ExchangeHandle = std::shared_ptr<Exchange>;

HttpHeaders HeadersOf(MHD_Connection* connection)
{
    const auto collect = [](void* list, MHD_ValueKind, const char* name, const char* value) noexcept
    {
        static_cast<HttpHeaders*>(list)->emplace_back(name, value ? value : "");
        return MHD_YES;
    };
    HttpHeaders headers;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, collect, &headers);
    return headers;
}

/// The body must last until the request is completed.
MHD_Result Send(MHD_Connection* connection, HttpResponse& response)
{
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> reply(
        MHD_create_response_from_buffer(response.Body.size(), response.Body.data(), MHD_RESPMEM_PERSISTENT),
        MHD_destroy_response);
    if (!reply)
        return MHD_NO;

    // The library refuses a header that could break out of its line; the response goes without it.
    for (const auto& [name, value] : response.Headers)
        MHD_add_response_header(reply.get(), name.c_str(), value.c_str());
    if (!response.ContentType.empty())
    {
        MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONTENT_TYPE, response.ContentType.c_str());
        MHD_add_response_header(reply.get(), "X-Content-Type-Options", "nosniff");
    }
    return MHD_queue_response(connection, static_cast<unsigned>(response.Status), reply.get());
}

} // namespace

/// The requests under way. Their connections are suspended while they wait for a response; since the library aborts
/// when it is stopped with a suspended connection, a stop first sees each of them resumed. No call into the library is
/// made under the lock while it serves: those are system calls, and every request would queue up behind them.
class HttpListener::Exchanges : public std::enable_shared_from_this<Exchanges>
{
public:
    explicit Exchanges(Handler handler) : handler(std::move(handler)) {}

    static void* OnRequestLine(void*, const char* target, MHD_Connection*) noexcept
    {
        return std::make_unique<ExchangeHandle>(std::make_shared<Exchange>(Exchange{.Target = target})).release();
    }

    /// Called for the headers, for each piece of a body, at the end of the request, and again when it is resumed.
    // NOLINTNEXTLINE(bugprone-exception-escape): nothing may unwind through the C library, not even a lack of memory.
    static MHD_Result OnProgress(void* self, MHD_Connection* connection, const char*, const char* method, const char*,
                                 const char*, std::size_t* bodyBytes, void** handle) noexcept
    {
        const ExchangeHandle& exchange = *static_cast<ExchangeHandle*>(*handle);
        // Bodies are dropped. A response that came before the end of the request would cost the connection.
        if (!std::exchange(exchange->HasHeaders, true) || std::exchange(*bodyBytes, 0) > 0)
            return MHD_YES;

        auto& exchanges = *static_cast<Exchanges*>(self);
        if (exchange->WasHandedOver)
            return exchanges.SendResponse(connection, *exchange);
        return exchanges.HandOver(connection, method, exchange);
    }

    static void OnCompleted(void* self, MHD_Connection*, void** handle, MHD_RequestTerminationCode) noexcept
    {
        const std::unique_ptr<ExchangeHandle> exchange(static_cast<ExchangeHandle*>(std::exchange(*handle, nullptr)));
        if (exchange && (*exchange)->WasHandedOver)
            static_cast<Exchanges*>(self)->Finish(**exchange);
    }

    /// Afterwards no connection is suspended, and none will be.
    void TurnAway()
    {
        std::unique_lock lock(mutex);
        isStopping = true;
        progress.wait(lock, [this] { return inTransit == 0; });
        for (const auto& [exchange, connection] : std::exchange(suspended, {}))
        {
            exchange->Response = {.Status = HttpResponse::ServiceUnavailable};
            MHD_resume_connection(connection);
        }
        progress.wait_for(lock, StopGrace, [this] { return unfinished == 0; });
    }

private:
    MHD_Result HandOver(MHD_Connection* connection, const char* method, const ExchangeHandle& exchange)
    {
        HttpRequest request{.Method = method, .Target = std::move(exchange->Target), .Headers = HeadersOf(connection)};
        if (!Suspend(connection, *exchange))
            return Send(connection, exchange->Response.emplace(HttpResponse{HttpResponse::ServiceUnavailable}));

        auto respond = [self = shared_from_this(), exchange](HttpResponse response)
        { self->Resume(*exchange, std::move(response)); };
        Log::Guard([&] { handler(std::make_shared<HttpContext>(std::move(request), std::move(respond))); });
        return MHD_YES;
    }

    /// False once the listener is stopping.
    bool Suspend(MHD_Connection* connection, Exchange& exchange)
    {
        std::unique_lock lock(mutex);
        if (isStopping)
            return false;
        exchange.WasHandedOver = true;
        ++unfinished;
        suspended.emplace(&exchange, connection);
        Transit(lock, MHD_suspend_connection, connection);
        return true;
    }

    /// Does nothing once the listener is stopping, since the stop answers.
    void Resume(Exchange& exchange, HttpResponse response)
    {
        std::unique_lock lock(mutex);
        if (isStopping)
            return;
        if (const auto waiting = suspended.extract(&exchange))
        {
            exchange.Response = std::move(response);
            Transit(lock, MHD_resume_connection, waiting.mapped());
        }
    }

    void Transit(std::unique_lock<std::mutex>& lock, void (*change)(MHD_Connection*), MHD_Connection* connection)
    {
        ++inTransit;
        lock.unlock();
        change(connection);
        lock.lock();
        if (--inTransit == 0)
            progress.notify_all();
    }

    MHD_Result SendResponse(MHD_Connection* connection, Exchange& exchange)
    {
        {
            const std::lock_guard lock(mutex);
            if (suspended.contains(&exchange))
                return MHD_YES;
        }
        return Send(connection, *exchange.Response);
    }

    void Finish(Exchange& exchange)
    {
        const std::lock_guard lock(mutex);
        suspended.erase(&exchange);
        if (--unfinished == 0)
            progress.notify_all();
    }

    const Handler handler;
    std::mutex mutex;
    std::condition_variable progress;
    std::unordered_map<Exchange*, MHD_Connection*> suspended;
    /// Connections that are being suspended or resumed right now.
    int inTransit = 0;
    int unfinished = 0;
    bool isStopping = false;
};

HttpListener::~HttpListener()
{
    Stop();
}

void HttpListener::Start(int socket, Handler handler)
{
    Stop();
    exchanges = std::make_shared<Exchanges>(std::move(handler));
    constexpr unsigned Flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC | MHD_ALLOW_SUSPEND_RESUME;
    // clang-format off
    daemon = MHD_start_daemon(Flags, 0, nullptr, nullptr, &Exchanges::OnProgress, exchanges.get(),
                              MHD_OPTION_LISTEN_SOCKET, socket,
                              MHD_OPTION_THREAD_POOL_SIZE, NetworkThreads,
                              MHD_OPTION_CONNECTION_LIMIT, MaxConnections,
                              MHD_OPTION_CONNECTION_TIMEOUT, IdleTimeoutSeconds,
                              MHD_OPTION_URI_LOG_CALLBACK, &Exchanges::OnRequestLine, nullptr,
                              MHD_OPTION_NOTIFY_COMPLETED, &Exchanges::OnCompleted, exchanges.get(),
                              MHD_OPTION_END);
    // clang-format on
    if (!daemon)
        throw IOException("The HTTP listener could not be started");
}

void HttpListener::Stop()
{
    if (!daemon)
        return;
    exchanges->TurnAway();
    MHD_stop_daemon(std::exchange(daemon, nullptr));
    exchanges = nullptr;
}

} // namespace Quor
