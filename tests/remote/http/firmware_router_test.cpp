#include "engine/platform/images.hpp"
#include "kernel/facade/main_thread_queue.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "remote/automation/sequence_launcher.hpp"
#include "remote/http/http_context.hpp"
#include "remote/http/mime_types.hpp"
#include "tests/remote/http/serving_world.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <future>
#include <thread>

namespace Quor
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::HttpReply;
using Testing::ServingWorld;

constexpr const char* JsonType = "text/json; charset=utf-8";
constexpr const char* HtmlType = "text/html; charset=utf-8";

void ExpectReply(const HttpReply& reply, const std::optional<std::string>& type, std::string_view body)
{
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Header("Content-Type"), type);
    EXPECT_EQ(reply.Body, body);
}

TEST(FirmwareRouterThreads, FindsTheCommandInThePath)
{
    ServingWorld world;
    world.AddCommand("ab", [] { return 7; });
    world.AddCommand("action", [] {});

    const std::pair<const char*, const char*> cases[] = {
        {"/api/api.system.logs", R"(["First log","Second log"])"},
        {"/api/ab/more?x=1", "7"},
        {"/api/a/api/b", "7"},
        {"/%61pi/%61b%3Fx", "7"},
        {"http://game/api/ab", "7"},
        {"/api/action", "null"},
    };
    for (const auto& [target, body] : cases)
    {
        SCOPED_TRACE(target);
        ExpectReply(world.Ask(target), JsonType, body);
    }
    for (const char* target : {"/api/AB", "/api/ab%00", "/api/<script>"})
        ExpectReply(world.Ask(target), "text/plain; charset=utf-8", "Command not found");
}

TEST(FirmwareRouterThreads, HandsTheQueryToTheCommand)
{
    ServingWorld world;
    world.AddCommand("echo", [](const Value& query) { return query.As<QueryDictionary>(); });

    const std::pair<std::string, const char*> cases[] = {
        {"", "{}"},
        {"?z=1&a=two+words%21&&empty=", R"({"z":"1","a":"two words!","empty":""})"},
        {"?a=1&a=b=c", R"({"a":"b=c"})"},
        {"?a=%C3%A9%00%2B%zz%-1%4", R"({"a":"é\u0000+%zz%-1%4"})"},
        {"?a=1&=2", "{}"},
        {"?a=1&2", "{}"},
    };
    for (const auto& [query, body] : cases)
        EXPECT_EQ(world.Ask("/api/echo" + query).Body, body) << query;
}

TEST(FirmwareRouterThreads, AFailedCommandIsAnsweredWithItsExceptionAndLogged)
{
    ServingWorld world;
    world.AddCommand("fail", [] { throw ArgumentException("No such <b>thing</b>"); });

    const HttpReply reply = world.Ask("/api/fail");
    ExpectReply(reply, JsonType, R"({"ClassName":"Vessa.ArgumentException","Message":"No such <b>thing</b>"})");
    EXPECT_EQ(reply.Header("X-Content-Type-Options"), "nosniff");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("No such")));
}

/// Its JSON says whether it is being read on the thread that made it.
struct ThreadWitness
{
    std::thread::id Maker = std::this_thread::get_id();

    bool IsAtHome() const { return Maker == std::this_thread::get_id(); }

    static void Describe(Type<ThreadWitness>& type) { type.Property("IsAtHome", &ThreadWitness::IsAtHome, nullptr); }
};

TEST(FirmwareRouterThreads, TheResultOfAMainThreadCommandIsReadThereHoweverSoonItIsReady)
{
    constexpr int Requests = 500;
    ServingWorld world;
    world.AddCommand(
        "witness", [] { return ThreadWitness(); }, true);

    const auto askAll = [&]
    {
        int readAtHome = 0;
        for (int request = 0; request < Requests; ++request)
            readAtHome += world.Ask("/api/witness").Body == R"({"IsAtHome":true})" ? 1 : 0;
        return readAtHome;
    };
    std::future<int> readAtHome = std::async(std::launch::async, askAll);
    const auto queue = world.Get<SharedServices>().Queue.Get();
    while (readAtHome.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    {
        queue->Drain();
        std::this_thread::yield();
    }
    EXPECT_EQ(readAtHome.get(), Requests);
}

TEST(FirmwareRouterThreads, StartsASequenceOnTheMainThread)
{
    ServingWorld world;
    ExpectReply(world.Ask("/sequence/smoke"), HtmlType, "Sequence not found");

    std::vector<std::string> started;
    world.Get<SequenceLauncher::Slot>().Set(
        std::make_shared<SequenceLauncher>(std::vector<std::string>{"smoke"}, world.GetShared<SharedServices>(),
                                           [&](const std::string& id) { started.push_back(id); }));
    ExpectReply(world.Ask("/sequence/Smoke"), HtmlType, "Sequence not found");
    ExpectReply(world.Ask("/sequence/api/smoke"), JsonType, "null");
    ExpectReply(world.Ask("/sequence/smoke/now?a=1"), JsonType, "true");
    EXPECT_THAT(started, ElementsAre());
    world.RunFrames();
    EXPECT_THAT(started, ElementsAre("smoke"));

    // Between two scenes the request is turned away, which is no error of the game's.
    world.Get<SharedServices>().Queue.Set(nullptr);
    const HttpReply failure = world.Ask("/sequence/smoke");
    EXPECT_EQ(failure.Header("Content-Type"), HtmlType);
    EXPECT_THAT(failure.Body, HasSubstr("InvalidOperationException"));
    EXPECT_EQ(failure.Status, 503);
}

TEST(FirmwareRouterThreads, TheLivePictureIsAPlaceholderUntilTheScreenIsCaptured)
{
    ServingWorld world;
    world.SetScreenSize(160, 90);

    const HttpReply first = world.Ask("/livefeed");
    EXPECT_EQ(first.Header("Content-Type"), "image/jpeg");
    EXPECT_EQ(Images::Decode(first.Body).Width(), 512);

    world.RunFrames(2);
    EXPECT_EQ(Images::Decode(world.Ask("/live").Body).Width(), 160);
}

TEST(FirmwareRouterThreads, ServesFilesByTheirTypeAndTheIndexForAllElse)
{
    ServingWorld world;
    const std::string bytes("\xEF\xBB\xBF\0\xFF", 5);
    world.AddFile("data/Webserver/firmware/css/my app.css", "\xEF\xBB\xBF"
                                                            "b{}");
    for (const std::string name : {"app.JS", "logo.svg", "bare"})
        world.AddFile("data/Webserver/firmware/" + name, bytes);

    ExpectReply(world.Ask("/css/my%20app.css?v=1", ""), "text/css; charset=utf-8", "b{}");
    ExpectReply(world.Ask("/app.JS", ""), "application/x-javascript", bytes);
    ExpectReply(world.Ask("/logo.svg", ""), "application/octet-stream", bytes);
    for (const char* target : {"/", "/dashboard/main", "/missing.png", "/bare", "/css", "/sequence"})
        ExpectReply(world.Ask(target, ""), HtmlType, ServingWorld::Index);
    EXPECT_EQ(MimeTypes::Mappings().size(), 64u);
}

TEST(FirmwareRouterThreads, NoPathLeavesTheFolder)
{
    ServingWorld world;
    const std::string secret = world.Content.Write("data/Webserver/secret.txt", "secret");
    world.AddFile("data/Webserver/firmware.txt", "secret");
    // Each of these is inside the folder here, and would be something else on another device or to another reader.
    for (const std::string name : {"css/app.css", "..\\secret.txt", "%2e%2e/secret.txt", "file:/secret.txt"})
        world.AddFile("data/Webserver/firmware/" + name, "secret");

    const std::string targets[] = {
        "/../secret.txt",         "/%2e%2E/secret.txt", "/..%2fsecret.txt",  "/css/../../secret.txt",
        "/%252e%252e/secret.txt", "/..%5csecret.txt",   "/" + secret,        "/%2f" + secret,
        "/css/app.css%00.txt",    "/file://secret.txt", "/file://" + secret, ".txt",
    };
    for (const std::string& target : targets)
        EXPECT_EQ(world.Ask(target, "").Body, ServingWorld::Index) << target;
}

TEST(FirmwareRouterThreads, AFileThatCannotBeReadIsAnEmptyReplyAndAnError)
{
    ServingWorld world;
    const std::string folder = world.Content / "data/Webserver/firmware/";
    // A regular file that nobody can read from its start, not even the superuser.
    std::filesystem::create_symlink("/proc/self/mem", folder + "a.css");
    std::filesystem::create_symlink("/proc/self/mem", folder + "a.png");
    std::filesystem::remove(folder + "index.html");

    for (const char* target : {"/a.css", "/a.png", "/"})
        ExpectReply(world.Ask(target), std::nullopt, "");
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("[firmware-router]: Failed to load text asset at path [Webserver/firmware/a.css]",
                            HasSubstr("Failed to load text asset at path[Webserver/firmware/a.css]"),
                            "[firmware-router]: Failed to load binary asset at path [Webserver/firmware/a.png]",
                            HasSubstr("Failed to load binary asset at path[Webserver/firmware/a.png]"),
                            "[firmware-router]: Failed to load index.html", HasSubstr("Failed to load index.html")));
}

} // namespace
} // namespace Quor
