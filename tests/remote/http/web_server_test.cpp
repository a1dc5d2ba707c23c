#include "engine/core/thread_pool.hpp"
#include "tests/remote/http/serving_world.hpp"
#include "tests/support/http_server.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>
#include <future>
#include <latch>
#include <semaphore>

namespace Quor
{
namespace
{

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using Testing::HttpClient;
using Testing::HttpReply;
using ::testing::Not;
using Testing::ServingWorld;

constexpr std::string_view LogsCommand = "/api/api.system.logs";
constexpr std::string_view LogsReply = R"(["First log","Second log"])";

void LogRequests(FrameworkConfiguration& configuration)
{
    configuration.Logging.DisplayWebserverLogs = true;
}

/// Returns once the request has been routed. The world must log its requests.
void SendAndAwaitRouting(ServingWorld& world, HttpClient& client, std::string_view target)
{
    std::counting_semaphore<> arrived(0);
    const auto subscription = world.GetConsole().Subscribe([&](const LogLine&) { arrived.release(); });
    client.Send(HttpClient::Request(target, ServingWorld::KeyHeader));
    arrived.acquire();
    world.Threads().WaitUntilIdle();
}

TEST(WebServerThreads, OnlyTheExactKeyOpensCommandsSequencesAndThePicture)
{
    ServingWorld world(LogRequests);
    std::atomic<int> runs = 0;
    world.AddCommand("count", [&] { ++runs; });

    for (const char* target : {"/api/count", "/%61pi/count", "/x/api/y", "/sequence/x", "/live", "/%6Civefeed"})
    {
        for (const char* header : {"", "privatekey:\r\n", "privatekey: open\r\n", "privatekey: Open sesame\r\n",
                                   "privatekey: open sesame!\r\n"})
        {
            const HttpReply reply = world.Ask(target, header);
            EXPECT_EQ(reply.Status, 401) << target << ' ' << header;
            EXPECT_EQ(reply.Body, "");
        }
    }
    EXPECT_EQ(world.Ask("/api/count?privatekey=open+sesame", "").Status, 401);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(world.Ask("/api/count?a=<\x1b>", "PrivateKey: open sesame\r\n", "POST").Status, 200);
    EXPECT_EQ(runs, 1);

    EXPECT_THAT(world.Logged(LogType::Log), Contains(EndsWith("]: Requested http://game/api/count?a=%3C%1B%3E")));
    EXPECT_THAT(world.Logged(LogType::Log), Each(Not(HasSubstr("sesame"))));
}

TEST(WebServerThreads, WithoutAKeyOfItsOwnItServesOnlyFiles)
{
    ServingWorld world([](FrameworkConfiguration& configuration) { configuration.WebServer.PrivateKey = ""; });
    EXPECT_EQ(world.Ask(LogsCommand, "").Status, 401);
    EXPECT_EQ(world.Ask(LogsCommand, "privatekey:\r\n").Status, 401);
    EXPECT_EQ(world.Ask("/", "").Body, ServingWorld::Index);
}

TEST(WebServerThreads, AnswersForOtherOriginsAlsoWhenItRefuses)
{
    ServingWorld world;
    const std::string origin = "origin: http://tool.test\r\n";
    const std::string withKey = origin + std::string(ServingWorld::KeyHeader);

    const std::tuple<HttpReply, int, std::string_view> cases[] = {
        {world.Ask(LogsCommand, withKey), 200, LogsReply},
        {world.Ask(LogsCommand, origin), 401, ""},
        {world.Ask(LogsCommand, origin, "OPTIONS"), 200, ""},
        {world.Ask(LogsCommand, withKey, "OPTIONS"), 200, ""},
    };
    for (const auto& [reply, status, body] : cases)
    {
        EXPECT_EQ(reply.Status, status);
        EXPECT_EQ(reply.Body, body);
        EXPECT_EQ(reply.Header("Access-Control-Allow-Origin"), "http://tool.test");
        EXPECT_EQ(reply.Header("Access-Control-Allow-Credentials"), "true");
        EXPECT_EQ(reply.Header("Access-Control-Allow-Headers"), "X-Requested-With, privatekey");
    }

    const HttpReply noPreflight = world.Ask(LogsCommand, "", "OPTIONS");
    EXPECT_EQ(noPreflight.Status, 401);
    EXPECT_EQ(noPreflight.Header("Access-Control-Allow-Origin"), std::nullopt);
}

TEST(WebServerThreads, ATakenPortIsLoggedAndTheApplicationRuns)
{
    const Testing::HttpServer other([](const auto&) { return Testing::HttpServer::Reply(200, "other"); });
    ServingWorld world([&](FrameworkConfiguration& configuration)
                       { configuration.WebServer.ListeningPort = other.Port(); });
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(fmt::format("Cannot listen to port {}", other.Port()))));
    EXPECT_TRUE(world.Kernel()->IsInitialized());
}

TEST(WebServerThreads, StartsAgainAfterAStopButNotAfterItsDisposal)
{
    ServingWorld world;
    const auto server = world.Kernel()->WebServer();
    server->Start();
    server->Stop();
    EXPECT_FALSE(HttpClient(world.Port()).IsConnected());
    server->Start();
    EXPECT_EQ(world.Ask(LogsCommand).Body, LogsReply);

    server->Dispose();
    server->Dispose();
    server->Start();
    EXPECT_FALSE(HttpClient(world.Port()).IsConnected());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("disposed")));
    const auto log = world.Logged(LogType::Log);
    EXPECT_THAT(log,
                Contains(EndsWith(fmt::format("web-server</color>]: Listening to port {}", world.Port()))).Times(2));
    EXPECT_THAT(log, Contains(EndsWith("web-server</color>]: Server stopped")).Times(1));
    EXPECT_THAT(log, Contains("[web-server] Listening cancelled").Times(2));
}

TEST(WebServerThreads, MalformedAndHugeRequestsAreRefusedOrDropped)
{
    ServingWorld world;
    const std::string huge(1 << 20, 'a');
    const std::string requests[] = {
        std::string("\x16\x03\x01\0\xff\r\n\r\n", 9),
        "GET / HTTP/9.9\r\n\r\n",
        "GET / HTTP/1.1\r\nno colon\r\n\r\n",
        HttpClient::Request("/" + huge),
        HttpClient::Request("/", "Cookie: " + huge + "\r\n"),
        HttpClient::Request("/", "Content-Length: many\r\n", "POST"),
        HttpClient::Request("/", "Transfer-Encoding: chunked\r\n", "POST") + "zz\r\n",
    };
    for (const std::string& request : requests)
    {
        HttpClient client(world.Port());
        client.Send(request);
        const auto reply = client.Receive();
        EXPECT_TRUE(!reply || reply->Status >= 400) << request.substr(0, 60);
    }

    HttpClient client(world.Port());
    client.Send(HttpClient::Request("/", fmt::format("Content-Length: {}\r\n", huge.size()), "POST") + huge);
    client.Send(HttpClient::Request("/" + huge.substr(0, 5000) + ".css"));
    client.Send(HttpClient::Request(LogsCommand, ServingWorld::KeyHeader));
    for (const std::string_view body : {ServingWorld::Index, ServingWorld::Index, LogsReply})
        EXPECT_EQ(client.Receive().value().Body, body);
}

TEST(WebServerThreads, IdleSlowAndWaitingConnectionsHoldUpNobody)
{
    ServingWorld world(LogRequests);
    world.AddFile("data/Webserver/firmware/big.zip", std::string(8 << 20, 'z'));
    world.AddCommand(
        "main", [&] { return world.IsMainThread(); }, true);

    std::deque<HttpClient> loiterers;
    for (int count = 0; count < 200; ++count)
        ASSERT_TRUE(loiterers.emplace_back(world.Port()).IsConnected());
    for (int count = 0; count < 8; ++count)
    {
        loiterers.emplace_back(world.Port()).Send("GET /api/main HTTP/1.1\r\nHo");
        loiterers.emplace_back(world.Port()).Send(HttpClient::Request("/", "Content-Length: 9\r\n", "POST"));
        SendAndAwaitRouting(world, loiterers.emplace_back(world.Port()), "/big.zip");
        HttpClient impatient(world.Port());
        SendAndAwaitRouting(world, impatient, "/api/main");
    }
    std::deque<HttpClient> waiting;
    for (std::size_t count = 0; count <= ThreadPool::MaxThreads; ++count)
        SendAndAwaitRouting(world, waiting.emplace_back(world.Port()), "/api/main");

    EXPECT_EQ(world.Ask(LogsCommand).Body, LogsReply);
    EXPECT_FALSE(waiting.front().HasNews());
    world.RunFrames();
    for (HttpClient& client : waiting)
        EXPECT_EQ(client.Receive().value().Body, "true");
}

TEST(WebServerThreads, ASceneChangeOrAQuitEndsTheRequestsThatWaitForTheMainThread)
{
    const std::function<void(ServingWorld&)> endings[] = {[](ServingWorld& world) { world.LoadWithKernel(); },
                                                          [](ServingWorld& world) { world.Quit(); }};
    for (const auto& end : endings)
    {
        ServingWorld world(LogRequests);
        HttpClient client(world.Port());
        SendAndAwaitRouting(world, client, "/api/analyzer.projectInfo");
        end(world);

        // On a busy machine the stop may close the connection before the reply is out.
        if (const auto reply = client.Receive())
        {
            EXPECT_EQ(reply->Status, 503);
        }
        EXPECT_THAT(world.TakeErrors(), ::testing::IsEmpty());
        // The listening that ended says so once, and the request that it turned away does not.
        EXPECT_EQ(std::ranges::count(world.Logged(LogType::Log), "[web-server] Listening cancelled"), 1);
    }
}

TEST(WebServerThreads, ASceneChangeDoesNotWaitForACommandThatIsRunning)
{
    std::latch running(1);
    std::latch sceneChanged(1);
    ServingWorld world;
    world.AddCommand("slow",
                     [&]
                     {
                         running.count_down();
                         sceneChanged.wait();
                     });
    HttpClient client(world.Port());
    client.Send(HttpClient::Request("/api/slow", ServingWorld::KeyHeader));
    running.wait();

    world.LoadWithKernel();
    EXPECT_EQ(client.Receive().value_or(HttpReply{.Status = 503}).Status, 503);
    sceneChanged.count_down();
    EXPECT_EQ(world.Ask(LogsCommand).Body, LogsReply);
}

/// Asks again and again, and counts the results. A request that is neither answered nor closed throws.
void KeepAsking(int port, std::string_view target, std::atomic<int>& results, const std::stop_token& stop)
{
    while (!stop.stop_requested())
    {
        HttpClient client(port);
        while (!stop.stop_requested())
        {
            client.Send(HttpClient::Request(target, ServingWorld::KeyHeader));
            const auto reply = client.Receive();
            if (!reply)
                break;
            EXPECT_THAT(reply->Status, AnyOf(200, 503));
            results += reply->Status == 200 && !reply->Body.starts_with("Command") &&
                       !reply->Body.starts_with(R"({"ClassName")");
        }
    }
}

TEST(WebServerThreads, RequestsRunThroughFiftySceneChangesAndAQuit)
{
    constexpr std::array targets{"/api/analyzer.projectInfo",
                                 "/api/analyzer.fetch",
                                 "/api/web.dashboard.list",
                                 "/api/core.commands.list",
                                 "/sequence/none",
                                 "/live",
                                 "/"};
    ServingWorld world;
    world.SetScreenSize(32, 18);
    std::array<std::atomic<int>, targets.size()> results{};
    std::stop_source stop;
    std::vector<std::future<void>> clients;
    for (std::size_t index = 0; index < targets.size(); ++index)
    {
        clients.push_back(std::async(std::launch::async, KeepAsking, world.Port(), targets[index],
                                     std::ref(results[index]), stop.get_token()));
    }

    for (int scene = 0; scene < 50; ++scene)
    {
        world.LoadWithKernel(R"([{"Name": "Web", "Components": {"DashboardManager": {}}}])");
        std::ranges::fill(results, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::ranges::any_of(results, [](int count) { return count < 2; }) && !HasFailure())
        {
            world.Step(0);
            EXPECT_LT(std::chrono::steady_clock::now(), deadline) << "A route is dead in scene " << scene;
        }
    }
    world.Quit();
    stop.request_stop();
    for (auto& client : clients)
        client.get();

    // What a request may meet between two scenes.
    EXPECT_THAT(world.TakeErrors(), Each(AnyOf(HasSubstr(" not found"), HasSubstr("has been destroyed"))));
}

} // namespace
} // namespace Quor
