// A real HTTP server on a free loopback port, which records what arrives and answers with the bytes a test gives it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing
{

struct HttpRequest
{
    std::string Method;
    /// The path and the query, as sent.
    std::string Target;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Put together again, if it came in chunks.
    std::string Body;

    /// By name, ignoring case.
    std::optional<std::string> Header(std::string_view name) const;
};

class HttpServer
{
public:
    /// Gives the raw reply, after which the connection closes. With no reply the connection stalls until the server
    /// ends. Each connection has its own thread.
    using Handler = std::function<std::optional<std::string>(const HttpRequest&)>;

    enum class Security
    {
        None,
        /// TLS, with a certificate for 127.0.0.1 that the server makes and signs itself.
        SelfSigned,
    };

    explicit HttpServer(Handler handler, Security security = Security::None);
    ~HttpServer();

    /// A well-formed reply. Each extra header line ends in "\r\n".
    static std::string Reply(int status, std::string_view body = {}, std::string_view headerLines = {});

    /// A port on which nobody listens.
    static int FreePort();

    int Port() const;
    std::string Url(std::string_view target = "/") const;

    std::vector<HttpRequest> Requests() const;

    /// Blocks until that many requests have arrived; false after ten seconds without.
    [[nodiscard]] bool WaitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Testing
