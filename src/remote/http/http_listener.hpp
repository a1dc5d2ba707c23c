// Speaks HTTP on a socket, on threads of its own, and hands each request over once all of it has arrived. A connection
// that is idle, slow or waiting for its response holds no thread.
#pragma once

#include "remote/http/http_context.hpp"

#include <memory>

struct MHD_Daemon;

namespace Quor
{

class HttpListener
{
public:
    /// Called on the listener's threads, which it must not hold up. Any thread may close the context, at any time.
    using Handler = std::function<void(std::shared_ptr<HttpContext>)>;

    HttpListener() = default;
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    /// Takes over a listening socket. Throws IOException.
    void Start(int socket, Handler handler);

    /// Takes a few milliseconds at most, and waits for nobody's answer: requests that have none yet get status 503.
    void Stop();

    bool IsListening() const { return daemon != nullptr; }

private:
    class Exchanges;

    std::shared_ptr<Exchanges> exchanges;
    MHD_Daemon* daemon = nullptr;
};

} // namespace Quor
