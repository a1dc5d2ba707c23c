// A kernel whose web server listens on a free loopback port.
#pragma once

#include "kernel/commands/command_manager.hpp"
#include "remote/dashboards/dashboard_manager.hpp"
#include "remote/http/listening_socket.hpp"
#include "remote/http/web_server.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "tests/support/http_client.hpp"

namespace Testing
{

class ServingWorld : public KernelWorld
{
public:
    static constexpr std::string_view KeyHeader = "privatekey: open sesame\r\n";
    static constexpr std::string_view Index = "<h1>Index</h1>";

    explicit ServingWorld(const Quor::ConfigurationOverrides::Change& change = {})
        : KernelWorld(
              {.Types = [](Vessa::TypeRegistry& types) { types.Add<Quor::WebServer, Quor::Web::DashboardManager>(); },
               .Boots = false})
    {
        Get<Quor::ListeningSocket>().LoopbackOnly = true;
        Configure(
            [](Quor::FrameworkConfiguration& configuration) {
                configuration.WebServer = {Quor::ListeningSocket::AnyPort, true, "open sesame"};
            });
        if (change)
            Configure(change);
        AddFile("data/Webserver/firmware/index.html", Index);
        Boot();
        RunFrames();
    }

    int Port() { return Get<Quor::ListeningSocket>().Port(); }

    /// No frame runs meanwhile. Throws when the connection ends without a reply.
    HttpReply Ask(std::string_view target, std::string_view headerLines = KeyHeader, std::string_view method = "GET")
    {
        HttpClient client(Port());
        client.Send(HttpClient::Request(target, headerLines, method));
        return client.Receive().value();
    }

    template <class Function>
    void AddCommand(std::string id, Function function, bool runsOnMainThread = false)
    {
        Engine().RegisterCommand(std::move(id), std::move(function), {}, {}, runsOnMainThread);
    }
};

} // namespace Testing
