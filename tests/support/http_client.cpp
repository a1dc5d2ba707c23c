/*
 * Bytes go out over a blocking loopback socket just as given, and what comes back gathers in
 * unread. Receive has ReadMore fill that buffer until the blank line and then the counted body are
 * there, and cuts one reply off its front. Bytes beyond that reply stay for the next call, so
 * replies that arrive together are still told apart.
 */
#include "tests/support/http_client.hpp"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Testing
{

std::optional<std::string> HttpReply::Header(std::string_view name) const
{
    // The line break in front keeps "Length" from matching inside "Content-Length". The status
    // line comes first, so even the first header has a break before it.
    const std::string label = fmt::format("\r\n{}: ", name);
    const std::size_t line = Head.find(label);
    if (line == std::string::npos)
        return std::nullopt;
    const std::size_t value = line + label.size();
    return Head.substr(value, Head.find('\r', value) - value);
}

HttpClient::HttpClient(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const timeval patience{.tv_sec = 30};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // A refused connection does not throw: the socket becomes -1, which IsConnected reports and
    // the destructor leaves alone.
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        close(std::exchange(socket, -1));
}

HttpClient::~HttpClient()
{
    if (IsConnected())
        close(socket);
}

std::string HttpClient::Request(std::string_view target, std::string_view headerLines, std::string_view method)
{
    return fmt::format("{} {} HTTP/1.1\r\nHost: game\r\n{}\r\n", method, target, headerLines);
}

void HttpClient::Send(std::string_view bytes) const
{
    while (!bytes.empty())
    {
        // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE and end the
        // test program. One call may take only some of the bytes, hence the loop.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

bool HttpClient::HasNews() const
{
    pollfd watched{.fd = socket, .events = POLLIN};
    // The zero timeout makes poll look without waiting.
    return !IsConnected() || !unread.empty() || poll(&watched, 1, 0) > 0;
}

bool HttpClient::ReadMore()
{
    std::array<char, 16384> buffer;
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
    // EAGAIN is how the receive timeout set in the constructor shows itself. An orderly end or
    // another error gives false instead.
    if (count < 0 && errno == EAGAIN)
        throw std::runtime_error("The server neither answered nor closed the connection");
    if (count > 0)
        unread.append(buffer.data(), static_cast<std::size_t>(count));
    return count > 0;
}

std::optional<HttpReply> HttpClient::Receive()
{
    constexpr std::string_view BlankLine = "\r\n\r\n";
    while (unread.find(BlankLine) == std::string::npos)
    {
        if (!ReadMore())
            return std::nullopt;
    }

    HttpReply reply{.Head = unread.substr(0, unread.find(BlankLine) + BlankLine.size())};
    // "HTTP/1.1 200 Reply" is cut to " 200 Reply"; stoi skips the space and stops after the
    // digits, giving 200.
    reply.Status = std::stoi(reply.Head.substr(reply.Head.find(' ')));
    const std::size_t length = std::stoul(reply.Header("Content-Length").value_or("0"));
    while (unread.size() < reply.Head.size() + length)
    {
        if (!ReadMore())
            return std::nullopt;
    }
    reply.Body = unread.substr(reply.Head.size(), length);
    unread.erase(0, reply.Head.size() + length);
    return reply;
}

} // namespace Testing
