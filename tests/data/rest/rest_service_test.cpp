/*
 * Exercises RestService over real connections to a local HTTP server: what is sent, how replies
 * and failures come back, redirects, credentials, logging and cancellation. Answer chooses the
 * reply by the request target, and many tests judge by what the server has recorded. A request is
 * put together by chained calls and then run by InSync, which waits for the reply, or by
 * AsPromise, which by default delivers success on the main thread.
 */
#include "data/rest/rest_service.hpp"
#include "engine/net/web_request.hpp"
#include "tests/data/data_world.hpp"
#include "tests/support/http_server.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <sstream>

namespace Quor
{
namespace
{

using namespace Testing;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using Target = RestResponse::ProcessResponseTarget;
using Networking = FrameworkConfiguration::NetworkingConfiguration;

const std::string LogPrefix = "[<color=#FFEB04FF>networking</color>]: ";

// Chooses the reply by target. A redirect target carries its own status and location: for
// /302?/end the digits after the slash give 302, and everything from position 5 gives /end. The
// status must therefore have three digits. Targets can be nested, and each hop takes off one
// layer.
std::optional<std::string> Answer(const HttpRequest& request)
{
    const std::string& target = request.Target;
    // Without a reply the client keeps waiting, so only a timeout or a cancellation ends such a
    // request.
    if (target == "/stall")
        return std::nullopt;
    // Announces 100 bytes and sends two, so the body ends too early.
    if (target == "/cut")
        return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{}";
    // The padding makes the headers larger than the client accepts.
    if (target == "/heavy")
        return HttpServer::Reply(200, "{}", "Padding: " + std::string(4096, 'x') + "\r\n");
    if (target == "/missing")
        return HttpServer::Reply(404, "{}");
    if (target == "/loop")
        return HttpServer::Reply(302, "", "Location: /loop\r\n");
    // Such as /302?/elsewhere.
    if (target.starts_with("/30"))
        return HttpServer::Reply(std::stoi(target.substr(1)), "", "Location: " + target.substr(5) + "\r\n");
    // Point has no field named extra, so reading this reply as a Point also shows that unknown
    // keys are passed over.
    return HttpServer::Reply(200, target == "/echo" ? request.Body : R"({"x":1,"extra":2})");
}

class RestServiceThreads : public testing::Test
{
protected:
    // Loads the kernel scene again so that the change takes effect. The service is not made anew,
    // so it has to pick up new settings while it lives.
    void Reconfigure(std::function<void(Networking&)> change)
    {
        world.Configure([change](FrameworkConfiguration& configuration) { change(configuration.Networking); });
        world.LoadWithKernel();
    }

    // InSync returns after the exchange is over, so the last request on record belongs to this
    // call. After redirects it is that of the final hop.
    HttpRequest Sent(const RestResponse& request)
    {
        request.InSync();
        return server.Requests().back();
    }

    // Comes before the world so that it is destroyed after it.
    const HttpServer server{Answer};
    DataWorld world;
    std::shared_ptr<RestService> rest = Make<RestService>();
};

TEST_F(RestServiceThreads, SendsEachMethodWithItsBody)
{
    struct Case
    {
        RestResponse Request;
        std::string Method;
        std::optional<std::string> ContentType;
        std::string Body;
    };
    const std::string url = server.Url();
    const auto stream = std::make_shared<std::istringstream>("bytes");
    // The last method called decides, and Get also drops the body and the content type set before
    // it. A null pointer is sent as the JSON text null, while nullopt means no body at all. In the
    // last case the text replaces the stream, but the content type set by Upload stays.
    const Case cases[] = {
        {rest->Post(url, "text").Get(url), "GET", std::nullopt, ""},
        {rest->Post(url, Point{1, 2}), "POST", "application/json", R"({"x":1,"y":2})"},
        {rest->Post(url, nullptr), "POST", "application/json", "null"},
        {rest->Put(url, "größe").WithContentType("text/plain"), "PUT", "text/plain", "größe"},
        {rest->Request().Put(url, std::nullopt), "PUT", std::nullopt, ""},
        {rest->Delete(url), "DELETE", std::nullopt, ""},
        {rest->Delete(url, "7"), "DELETE", "application/json", "7"},
        {rest->Upload(url, stream).Post(url, "text"), "POST", "application/octet-stream", "text"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Method + " " + each.Body);
        const HttpRequest sent = Sent(each.Request);
        EXPECT_EQ(sent.Method, each.Method);
        EXPECT_EQ(sent.Header("Content-Type"), each.ContentType);
        // None of these bodies is a stream in the end, so none is sent in chunks.
        EXPECT_EQ(sent.Header("Transfer-Encoding"), std::nullopt);
        EXPECT_EQ(sent.Body, each.Body);
    }
}

TEST_F(RestServiceThreads, SendsTheCallersHeadersAndLeavesOutThoseItRefuses)
{
    // The first X wins over the second, but x counts as a different name. A line break in a name
    // or value would begin a header of its own, and a wrong content length would mislead the
    // server about where the request ends, so these are left out.
    const HttpRequest sent = Sent(rest->Get(server.Url())
                                      .AddHeader("X", "1")
                                      .AddHeader("X", "2")
                                      .AddHeader("x", "3")
                                      .AddHeader("Blank", "")
                                      .AddHeader("", "nameless")
                                      .AddHeader("Sly", "a\r\nInjected: b")
                                      .AddHeader("Injected: b\r\nSly", "a")
                                      .AddHeader("content-length", "9"));
    // The match is exact and in order: apart from the caller's headers, only Host and User-Agent
    // are sent.
    EXPECT_THAT(sent.Headers,
                ElementsAre(Pair("Host", StartsWith("127.0.0.1")), Pair("User-Agent", "Vessa3d / RestService"),
                            Pair("X", "1"), Pair("x", "3"), Pair("Blank", "")));
    EXPECT_EQ(world.TakeErrors().size(), 3u);
    EXPECT_THAT(Sent(rest->Get(server.Url()).AddHeader("Accept", "a/b")).Headers, Contains(Pair("Accept", "a/b")));
}

TEST_F(RestServiceThreads, UploadsTheRestOfAStreamInChunks)
{
    // The length 2 is given because the first byte is a NUL, at which a plain literal would end.
    // With the rest that makes 300,002 bytes.
    const std::string bytes = std::string("\0\xFF", 2) + std::string(300'000, 'z');
    const auto stream = std::make_shared<std::istringstream>("skip" + bytes);
    // Moves behind "skip"; the upload starts at the current position and not at the beginning.
    stream->seekg(4);
    // A read that runs into the end of the stream sets failbit and now throws, which the upload
    // must take as the end of the body and not as a failure.
    stream->exceptions(std::ios::failbit);
    const HttpRequest sent = Sent(rest->Upload(server.Url(), stream));
    EXPECT_EQ(sent.Method, "POST");
    EXPECT_THAT(sent.Headers, testing::UnorderedElementsAre(testing::Key("Host"), testing::Key("User-Agent"),
                                                            Pair("Transfer-Encoding", "chunked"),
                                                            Pair("Content-Type", "application/octet-stream")));
    // Comparing inside EXPECT_TRUE keeps 300,000 characters out of the message if this fails.
    EXPECT_TRUE(sent.Body == bytes);

    // The file does not exist, so the stream is in a failed state from the start.
    const auto unreadable = std::make_shared<std::ifstream>(world.Saves / "no such file");
    EXPECT_EQ(world.Outcome(rest->Upload(server.Url(), unreadable).AsPromise()),
              "rejected: The body of the request could not be read");
}

TEST_F(RestServiceThreads, GivesTheReplyAsTextOrAsJson)
{
    const auto echo = [this](const std::string& text) { return rest->Post(server.Url("/echo"), text); };
    // Without a type the reply comes as it is, quotes included; with std::string it is parsed as
    // JSON and loses them.
    EXPECT_EQ(echo("\"quoted\"").InSync(), "\"quoted\"");
    EXPECT_EQ(echo("\"quoted\"").InSync<std::string>(), "quoted");
    EXPECT_EQ(echo("é\xFF").InSync(), "é\uFFFD");
    EXPECT_EQ(world.Outcome(echo("{}").AsPromise()), R"(resolved "{}")");
    EXPECT_EQ(world.Outcome(rest->Get(server.Url()).AsPromise<Point>()), R"(resolved {"x":1,"y":0})");

    // Bytes that are not UTF-8 stand for the replacement character, also inside a JSON string.
    EXPECT_EQ(echo("\"\xFF\"").InSync<std::string>(), "\uFFFD");
    // C3 would begin a character of two bytes, but a quote follows. Only the C3 is replaced, so
    // the quote still closes the string.
    EXPECT_EQ(echo("[\"a\xC3\"]").InSync<std::vector<std::string>>(), std::vector<std::string>{"a\uFFFD"});
    EXPECT_EQ(world.Outcome(echo("{\"x\": 7, \"\xFF\": 1}").AsPromise<Point>()), R"(resolved {"x":7,"y":0})");
    // E9 announces two more bytes, but neither the t nor the closing quote is one. Each E9 is
    // replaced alone and the t survives.
    EXPECT_EQ(world.Outcome(echo("[\"\xE9t\xE9\"]").AsPromise<std::vector<std::string>>()),
              "resolved [\"\uFFFDt\uFFFD\"]");

    // These cannot become a Point: markup, no text, a string where a number belongs, and 100,000
    // nested lists, which must fail without exhausting the stack.
    for (const std::string& bad : {std::string("<html>"), std::string(), std::string("{\"x\": \"\xFF\"}"),
                                   std::string(100'000, '[') + std::string(100'000, ']')})
    {
        EXPECT_THAT(world.Outcome(echo(bad).AsPromise<Point>()), StartsWith("rejected"));
        EXPECT_THROW(echo(bad).InSync<Point>(), FormatException);
    }
}

TEST_F(RestServiceThreads, OnlySuccessWaitsForTheMainThread)
{
    // Success is delivered on the main thread, which needs a frame. WaitUntilIdle runs none, so
    // this promise is still pending although the reply has arrived, until Outcome runs one.
    const auto onMain = rest->Get(server.Url()).AsPromise().Then([this](const auto&) { return world.IsMainThread(); });
    const auto onWorker = rest->Get(server.Url()).AsPromise(Target::CurrentThread);
    const auto failed = rest->Get(server.Url("/missing")).AsPromise();
    world.Threads().WaitUntilIdle();
    EXPECT_EQ(onMain.CurState(), PromiseState::Pending);
    EXPECT_EQ(onWorker.CurState(), PromiseState::Resolved);
    // The rejection is there before any frame has run.
    EXPECT_EQ(StateOf(failed), "rejected: The server answered with status 404");
    EXPECT_EQ(world.Outcome(onMain), "resolved true");

    // The exchange runs inside the call, so the promise is settled on return without waiting for
    // workers.
    EXPECT_EQ(rest->Get(server.Url()).ExecuteOnThisThread().AsPromise(Target::CurrentThread).CurState(),
              PromiseState::Resolved);
}

TEST_F(RestServiceThreads, EveryFailureOfTheExchangeRejectsOrThrows)
{
    // The same failure has to show in both ways of running a request: as a rejection and as an
    // exception.
    const auto expectFailure = [this](const std::string& url)
    {
        SCOPED_TRACE(url);
        EXPECT_THAT(world.Outcome(rest->Get(url).AsPromise()), StartsWith("rejected"));
        EXPECT_THROW(rest->Get(url).InSync(), WebException);
    };
    // A local file must not be readable through the service, neither directly nor by way of a
    // redirect from the server.
    const std::string file = "file://" + world.Saves.Write("secret.txt", "secret");
    // The other cases include a body cut short, oversized headers, an endless redirect, an address
    // without its scheme, a line break that would add a header, and a port on which nothing
    // listens.
    for (const std::string& url :
         {server.Url("/cut"), server.Url("/heavy"), server.Url("/loop"), server.Url("/302?" + file), file,
          std::string(), server.Url().substr(std::string_view("http://").size()), server.Url("/a\r\nB: c"),
          "http://127.0.0.1:" + std::to_string(HttpServer::FreePort())})
        expectFailure(url);

    // Nothing but the timeout can end the request to /stall, so the limit is shortened.
    Reconfigure([](Networking& networking) { networking.Timeout = 50; });
    expectFailure(server.Url("/stall"));
}

TEST_F(RestServiceThreads, FollowsFourRedirectsAndNoMore)
{
    // Each hop takes one /302? off the target, so the fourth arrives at /end. With five layers the
    // limit is reached before /end.
    EXPECT_EQ(Sent(rest->Get(server.Url("/302?/302?/302?/302?/end"))).Target, "/end");
    EXPECT_THROW(rest->Get(server.Url("/302?/302?/302?/302?/302?/end")).InSync(), WebException);

    // After a 302 a POST goes on as a GET without its body and content type, whereas a 307 repeats
    // method and body.
    const HttpRequest changed = Sent(rest->Post(server.Url("/302?/end"), "body"));
    EXPECT_EQ(changed.Method + changed.Body + changed.Header("Content-Type").value_or(""), "GET");
    const HttpRequest kept = Sent(rest->Post(server.Url("/307?/end"), "body"));
    EXPECT_EQ(kept.Method + kept.Body, "POSTbody");
    // A 307 would need the body a second time, but a stream has been used up by the first attempt.
    EXPECT_THROW(rest->Upload(server.Url("/307?/end"), std::make_shared<std::istringstream>("once")).InSync(),
                 WebException);
}

TEST_F(RestServiceThreads, CredentialsFollowARedirectOnlyOnTheSameHost)
{
    // A second server on this machine, told apart by its port, already counts as another host.
    const HttpServer other(Answer);
    const auto redirectedTo = [this](const std::string& location)
    {
        // Puts a user name and password into the address by inserting them after the scheme. The
        // client turns them into an Authorization header.
        const std::string url = "http://me:pass@" + server.Url("/307?" + location).substr(std::strlen("http://"));
        return Sent(rest->Get(url).AddHeader("Cookie", "c").AddHeader("X-Api-Key", "k").AddHeader("Plain", "p"));
    };
    EXPECT_THAT(redirectedTo("/end").Headers, AllOf(Contains(Pair("Authorization", "Basic bWU6cGFzcw==")),
                                                    Contains(Pair("Cookie", "c")), Contains(Pair("X-Api-Key", "k"))));
    // The second location lacks the scheme and starts with two slashes. It still names another
    // server and must not pass for a path on the same one.
    for (const std::string& location : {other.Url(), other.Url().substr(std::strlen("http:"))})
    {
        redirectedTo(location);
        // The exact list shows that Authorization, Cookie and X-Api-Key are gone, while an
        // ordinary header is still passed on.
        EXPECT_THAT(other.Requests().back().Headers,
                    ElementsAre(testing::Key("Host"), testing::Key("User-Agent"), Pair("Plain", "p")));
    }
    EXPECT_EQ(other.Requests().size(), 2u);
}

TEST_F(RestServiceThreads, TheCertificateSwitchServesOnlyThisClientAndOnlyWhileItIsOn)
{
    const HttpServer secure(Answer, HttpServer::Security::SelfSigned);
    EXPECT_THROW(rest->Get(secure.Url()).InSync(), WebException);

    Reconfigure([](Networking& networking) { networking.DisableCertificateValidation = true; });
    EXPECT_EQ(rest->Post(secure.Url("/echo"), "private").InSync(), "private");
    // A request made directly, not through the service, still refuses the certificate while the
    // switch is on.
    EXPECT_FALSE(WebRequest{secure.Url()}.Send().Succeeded());

    Reconfigure([](Networking& networking) { networking.DisableCertificateValidation = false; });
    // Refused again at once, although the same server was accepted a moment ago.
    EXPECT_THROW(rest->Get(secure.Url()).InSync(), WebException);
    // Only the echo was received as a request; the refused connections ended before one was sent.
    EXPECT_EQ(secure.Requests().size(), 1u);
}

TEST_F(RestServiceThreads, TheTrafficLogMasksCredentials)
{
    Reconfigure([](Networking& networking) { networking.LogTraffic = true; });
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());
    rest->Post("http://me:hunter2@" + host + "/?page=2&token=abc", "body")
        .AddHeader("Authorization", "Bearer abc")
        .AddHeader("privatekey", "abc")
        .AddHeader("Plain", "p")
        .InSync();
    const std::vector<std::string> lines = world.Logged(LogType::Log);
    // The last two lines are the request and its reply; earlier ones may come from elsewhere. The
    // password, the token and two of the headers are masked, while the user name, the page number
    // and the plain header stay readable.
    EXPECT_THAT(std::vector(lines.end() - 2, lines.end()),
                ElementsAre(LogPrefix + "POST http://me:***@" + host +
                                "/?page=2&token=***\n----\nUser-Agent: Vessa3d / RestService\nAuthorization: ***\n"
                                "privatekey: ***\nPlain: p\n----\nbody",
                            LogPrefix + R"({"x":1,"extra":2})"));

    // Counted beforehand, since loading the scene may already have logged warnings. The failed
    // request must add exactly one.
    const std::size_t warnings = world.Logged(LogType::Warning).size();
    world.Outcome(rest->Get(server.Url("/missing")).AsPromise());
    ASSERT_EQ(world.Logged(LogType::Warning).size(), warnings + 1);
    EXPECT_THAT(world.Logged(LogType::Warning).back(), AllOf(StartsWith(LogPrefix), EndsWith("404")));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("404")));
}

TEST_F(RestServiceThreads, AFakeSendsNothing)
{
    EXPECT_EQ(rest->Get(server.Url()).Fake(Point{3, 4}, 0).InSync<Point>(), (Point{3, 4}));
    // The last argument makes the fake fail after its short delay.
    EXPECT_EQ(world.Outcome(rest->Get(server.Url()).Fake("text", 0.001f, -1, true).AsPromise()), "rejected: Fake fail");
    // The 1 handed over is the reply; the delay of 1 is the default.
    EXPECT_EQ(rest->Request().Fake(1).Details().FakeDelay, 1);
    // The delay of 2 exceeds the upper bound of 0.5, and the bound wins.
    EXPECT_LE(rest->Request().Fake(1, 2, 0.5f).Details().FakeDelay, 0.5f);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(RestServiceThreads, ARequestWithoutAMethodIsLoggedAndFails)
{
    // The three ways of running it differ: the promise is rejected, the text version returns
    // without throwing, and the typed version fails because there is nothing to parse. Each logs
    // the same error, hence three.
    EXPECT_EQ(StateOf(rest->Request().AsPromise()), "rejected: REST request has no method specified");
    EXPECT_EQ(rest->Request().InSync(), "");
    EXPECT_THROW(rest->Request().InSync<Point>(), FormatException);
    EXPECT_EQ(world.TakeErrors(), std::vector(3, LogPrefix + "REST request has no method specified"));
}

TEST_F(RestServiceThreads, AReplyThatComesAfterItsSceneIsRejected)
{
    std::promise<void> sceneEnded;
    // The handler holds the reply back until the test lets it go, so it cannot arrive before the
    // scene has changed. The future is shared because a plain one could be neither copied with the
    // handler nor waited on more than once.
    const HttpServer slow(
        [ended = sceneEnded.get_future().share()](const HttpRequest&)
        {
            ended.wait();
            return HttpServer::Reply(200);
        });
    const auto reply = rest->Get(slow.Url()).AsPromise();
    // Gives up the fixture's pointer and keeps a weak one, to see whether the running request
    // holds the service alive.
    const std::weak_ptr service = std::exchange(rest, nullptr);
    world.LoadWithKernel();
    // This must not end the test: the handler would then wait for a signal that never comes.
    EXPECT_TRUE(service.expired());
    sceneEnded.set_value();
    EXPECT_THAT(world.Outcome(reply), StartsWith("rejected: The scene ended"));
}

TEST_F(RestServiceThreads, QuittingEndsRequestsThatWouldWaitForEver)
{
    // A timeout of 0 sets no limit, so quitting is all that can end the stalled request.
    Reconfigure([](Networking& networking) { networking.Timeout = 0; });
    const auto stalled = rest->Get(server.Url("/stall")).AsPromise();
    // A fake is waiting too, here for 1e9 seconds, and has to be cancelled like a real request.
    const auto faked = rest->Get("").Fake(1, 1e9f).AsPromise();
    // Quitting before the request has arrived would not test a request in progress.
    ASSERT_TRUE(server.WaitForRequests(1));
    world.Quit();
    EXPECT_EQ(StateOf(stalled), "rejected: The request was cancelled");
    EXPECT_EQ(StateOf(faked), "rejected: The request was cancelled");
}

} // namespace
} // namespace Quor
