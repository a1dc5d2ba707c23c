// One real connection to a loopback port. It sends bytes as they are, so it can also say what no decent client would.
#pragma once

#include <optional>
#include <string>

namespace Testing
{

struct HttpReply
{
    int Status = 0;
    /// The status line and the headers.
    std::string Head;
    std::string Body;

    /// By its exact name.
    std::optional<std::string> Header(std::string_view name) const;
};

class HttpClient
{
public:
    explicit HttpClient(int port);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// A well-formed request. Each extra header line ends in "\r\n".
    static std::string Request(std::string_view target, std::string_view headerLines = {},
                               std::string_view method = "GET");

    bool IsConnected() const { return socket >= 0; }

    /// Stops short when the other side has gone.
    void Send(std::string_view bytes) const;

    /// Whether bytes, or the end of the connection, are waiting to be read.
    bool HasNews() const;

    /// The next reply; none when the connection ends first. Throws after half a minute of silence.
    std::optional<HttpReply> Receive();

private:
    bool ReadMore();

    int socket;
    std::string unread;
};

} // namespace Testing
