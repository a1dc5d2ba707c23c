#include "remote/http/listening_socket.hpp"

#include "engine/core/exceptions.hpp"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace Quor
{
namespace
{

constexpr int SocketType = SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC;

[[noreturn]] void Fail(int port, int error)
{
    throw Vessa::IOException(fmt::format("Cannot listen to port {}: {}", port, std::generic_category().message(error)));
}

void SetOption(int socket, int level, int option, int value)
{
    setsockopt(socket, level, option, &value, sizeof value);
}

/// Gives the port that it got, and closes the socket when it fails.
template <class Address>
int Listen(int socket, Address address, in_port_t Address::*portField, int port)
{
    if (socket < 0)
        Fail(port, errno);

    // The connections of the last scene's server linger. This does not share a port that is being listened to.
    SetOption(socket, SOL_SOCKET, SO_REUSEADDR, 1);
    address.*portField = htons(static_cast<std::uint16_t>(port));
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket, generic, size) != 0 || listen(socket, SOMAXCONN) != 0 || getsockname(socket, generic, &size) != 0)
    {
        const int error = errno;
        close(socket);
        Fail(port, error);
    }
    return ntohs(address.*portField);
}

} // namespace

int ListeningSocket::Open(int port)
{
    if (port < AnyPort || port > HighestPort)
        Fail(port, EINVAL);
    if (port == AnyPort)
        port = openedPort;

    // An IPv6 socket serves both families, on the devices that have one.
    if (const int dual = LoopbackOnly ? -1 : socket(AF_INET6, SocketType, 0); dual >= 0)
    {
        SetOption(dual, IPPROTO_IPV6, IPV6_V6ONLY, 0);
        openedPort = Listen(dual, sockaddr_in6{.sin6_family = AF_INET6}, &sockaddr_in6::sin6_port, port);
        return dual;
    }

    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(LoopbackOnly ? INADDR_LOOPBACK : INADDR_ANY)}};
    const int plain = socket(AF_INET, SocketType, 0);
    openedPort = Listen(plain, address, &sockaddr_in::sin_port, port);
    return plain;
}

} // namespace Quor
