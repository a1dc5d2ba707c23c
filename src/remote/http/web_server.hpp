// Opens the running application to developers. It takes each request to the thread pool, answers for cross-origin
// access, checks the access key and leaves the rest to the router. The kernel makes a new one in every scene.
#pragma once

#include "kernel/components/core_base.hpp"
#include "kernel/startup/sockets.hpp"

#include <stop_token>

namespace Quor
{

class FirmwareRouter;
class HttpListener;

class WebServer final : public CoreBase, public IWebServer
{
public:
    const int ListeningPort;

    /// It does not listen yet.
    explicit WebServer(int listeningPort);
    ~WebServer() override;

    /// These three are for the main thread. A failure to start is logged, and leaves the server silent.
    void Start() override;
    void Stop() override;
    void Dispose() override;

    static void Describe(Type<WebServer>& type);

private:
    class ListenerWorker;

    std::unique_ptr<HttpListener> httpListener;
    std::shared_ptr<const FirmwareRouter> firmwareRouter;
    std::stop_source cancellationTokenSource;
};

} // namespace Quor
