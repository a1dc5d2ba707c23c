/*
 * Sends real requests to a small local server and checks how the results are sorted into outcomes.
 * Answer picks the reply from the request's target, so the URL in a test case decides what goes
 * wrong. One test sends and waits, the other leaves a request hanging and quits the world.
 */
#include "engine/net/web_request.hpp"
#include "tests/support/http_server.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

using namespace std::chrono_literals;
using Testing::HttpServer;

std::optional<std::string> Answer(const Testing::HttpRequest& request)
{
    // No reply at all leaves the client waiting until it times out or is cancelled.
    if (request.Target == "/stall")
        return std::nullopt;
    // Promises 100 bytes but sends 4, so the transfer breaks off after the status has arrived.
    if (request.Target == "/cut")
        return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf";
    // The text after "/to?" becomes the new location, so "/to?/" leads to "/".
    if (request.Target.starts_with("/to?"))
        return HttpServer::Reply(302, "", "Location: " + request.Target.substr(4) + "\r\n");
    if (request.Target == "/loop")
        return HttpServer::Reply(302, "", "Location: /loop\r\n");
    return HttpServer::Reply(request.Target == "/" ? 200 : 404, request.Method == "HEAD" ? "" : "page");
}

TEST(WebRequestThreads, TellsTheOutcomesApart)
{
    const HttpServer server(Answer);
    const Testing::TempFolder folder;
    const std::string file = "file://" + folder.Write("local.txt", "local");
    struct Case
    {
        WebRequest Request;
        WebOutcome Outcome;
        int Status;
        std::string Body;
    };
    // A failure after an answer keeps that answer's status, such as 302 for an endless redirect or
    // for one that leads from HTTP to a file. Without an answer the status is 0. A file that was
    // read also has status 0, so success must be judged by the outcome. A header value with a line
    // break fails too, as it could add a header of its own.
    const Case cases[] = {
        {{server.Url()}, WebOutcome::Success, 200, "page"},
        {{server.Url(), "HEAD"}, WebOutcome::Success, 200, ""},
        {{server.Url("/to?/")}, WebOutcome::Success, 200, "page"},
        {{file}, WebOutcome::Success, 0, "local"},
        {{server.Url("/missing")}, WebOutcome::ErrorStatus, 404, "page"},
        {{server.Url("/cut")}, WebOutcome::DataFailure, 200, "half"},
        {{server.Url("/loop")}, WebOutcome::DataFailure, 302, ""},
        {{server.Url("/to?" + file)}, WebOutcome::DataFailure, 302, ""},
        {{.Url = server.Url("/stall"), .Timeout = 50ms}, WebOutcome::ConnectionFailure, 0, ""},
        {{"http://127.0.0.1:" + std::to_string(HttpServer::FreePort())}, WebOutcome::ConnectionFailure, 0, ""},
        {{.Url = server.Url(), .Headers = {{"A", "b\r\nC: d"}}}, WebOutcome::ConnectionFailure, 0, ""},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Request.Url);
        const WebResponse response = each.Request.Send();
        EXPECT_EQ(response.Outcome, each.Outcome);
        EXPECT_EQ(response.Status, each.Status);
        EXPECT_EQ(response.Body, each.Body);
        EXPECT_EQ(response.Error.empty(), response.Succeeded());
    }
}

TEST(WebRequestThreads, QuittingCancelsARequestThatWouldWaitForEver)
{
    const HttpServer server(Answer);
    Testing::TestWorld world;
    const auto operation = WebRequest{server.Url("/stall")}.SendAsync(world);
    // Waits until the request has reached the server, so that quitting interrupts one under way
    // and not one still to be sent.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_FALSE(operation->IsDone());
    world.Quit();
    // No frame runs after Quit, so the operation has to be finished by the time Quit returns.
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Response().Outcome, WebOutcome::ConnectionFailure);
}

} // namespace
} // namespace Vessa
