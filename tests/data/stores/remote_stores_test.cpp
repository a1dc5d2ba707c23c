/*
 * Runs the key-value store and the sheet proxy against a local HTTP server and checks both
 * directions: the exact request that leaves, and the result or exception made of the reply. A test
 * queues replies with Script, calls a service, then reads what arrived from server.Requests().
 * Replies are handed out in the order they were queued, so a script has to match the calls that
 * follow it. The last test does without the server and checks where the addresses come from.
 */
#include "data/stores/drive_proxy_service.hpp"
#include "data/stores/kv_store_service.hpp"
#include "data/stores/remote_store_configuration.hpp"
#include "engine/net/web_request.hpp"
#include "tests/data/data_world.hpp"
#include "tests/support/http_server.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using namespace Testing;
using Services::DriveProxyService;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The order of the members matters. The server's handler uses the mutex and the queue, so both are
// declared before it and destroyed after it.
class RemoteStoresThreads : public testing::Test
{
protected:
    // The body runs after the members are built, so the server can already give its address. One
    // address is asked for with an empty path and one with a slash, yet the targets expected below
    // start with a single slash in both cases.
    RemoteStoresThreads() { RemoteStoreConfiguration::Use({server.Url(""), server.Url("/"), "me", "hunter2"}); }

    /// The replies to the next requests; one that is absent stalls.
    void Script(std::deque<std::optional<std::string>> next)
    {
        const std::scoped_lock lock(mutex);
        replies = std::move(next);
    }

    static std::string Ok(std::string_view body) { return HttpServer::Reply(200, body); }

    std::mutex mutex;
    std::deque<std::optional<std::string>> replies;
    // at(0) throws when a request comes that was not scripted, where front() on an empty queue
    // would be undefined.
    const HttpServer server{[this](const HttpRequest&)
                            {
                                const std::scoped_lock lock(mutex);
                                auto reply = replies.at(0);
                                replies.pop_front();
                                return reply;
                            }};
    DataWorld world;
    KvStoreService store;
    DriveProxyService proxy;
};

TEST_F(RemoteStoresThreads, GetAndSetEncodeTheirFields)
{
    // The first reply has no Status and still counts as OK with 0; the second gives its Status as
    // a name instead of a number.
    Script({Ok(R"({"Data": "5"})"), Ok(R"({"Status": "NOT_FOUND", "Message": "no", "StatusText": "NOT_FOUND"})")});
    EXPECT_EQ(Serialize(store.Get("a&b=c #é", "t+/")), R"({"Data":"5","Status":0,"Message":"","StatusText":"OK"})");
    EXPECT_EQ(store.Set("a b", "abc", "t&").Status, ResultStatus::NOT_FOUND);

    const auto sent = server.Requests();
    // In the query a space becomes %20, and é becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(sent.at(0).Method + " " + sent[0].Target, "GET /v1/values/get?key=a%26b%3Dc%20%23%C3%A9&token=t%2B%2F");
    EXPECT_EQ(sent.at(1).Method + " " + sent[1].Target, "POST /v1/values/set");
    EXPECT_EQ(sent[1].Header("Content-Type"), "application/x-www-form-urlencoded");
    // A form body writes a space as a plus sign instead. The value travels as JSON, hence the
    // encoded quotes around abc.
    EXPECT_EQ(sent[1].Body, "key=a+b&value=%22abc%22&token=t%26");
}

TEST_F(RemoteStoresThreads, ARedirectDoesNotTakeTheTokenToAnotherHost)
{
    const HttpServer elsewhere([](const HttpRequest&) { return HttpServer::Reply(200, "{}"); });
    // A 307 asks the client to repeat the same method and body elsewhere, so following it would
    // hand over the token in the form.
    Script({HttpServer::Reply(307, "", "Location: " + elsewhere.Url() + "\r\n")});
    EXPECT_EQ(store.Set("key", "value", "token").Status, ResultStatus::EXCEPTION);
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(RemoteStoresThreads, AnEmptyKeyOrIdSendsNothing)
{
    for (const auto& result : {store.Get(""), store.Set("", 1), store.Increment("")})
        EXPECT_EQ(result.Status, ResultStatus::INVALID_PRECOND);
    // An empty id is a success for the proxy, while the store calls an empty key a failed
    // precondition.
    EXPECT_TRUE(proxy.GetData("", "A1").IsOk());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(RemoteStoresThreads, IncrementWritesTheNextIntegerOrNothing)
{
    // The value is wrapped as a JSON string, so quotes in the stored text reach the service as
    // part of that text.
    const auto holding = [](const std::string& value) { return Ok(R"({"Data": )" + Serialize(value) + "}"); };
    for (const auto& [stored, next] : {std::pair{"41", "42"}, {"\"41\"", "42"}, {" +7 ", "8"}, {"-1", "0"}})
    {
        // An increment is a read followed by a write, so a successful one uses up two replies.
        Script({holding(stored), Ok("{}")});
        const auto result = store.Increment("n", "t");
        EXPECT_TRUE(result.IsOk()) << stored;
        EXPECT_EQ(result.Data, next);
        EXPECT_EQ(server.Requests().back().Body, std::string("key=n&value=") + next + "&token=t");
    }
    // 2147483647 is itself a valid int but has no successor that fits; 2147483648 does not even
    // fit as it stands. The stored text comes back unchanged.
    for (const char* stored : {"word", "", "1.5", "+-1", "2147483647", "2147483648"})
    {
        Script({holding(stored)});
        const auto result = store.Increment("n");
        EXPECT_EQ(result.Status, ResultStatus::ERROR) << stored;
        EXPECT_EQ(result.Data, stored);
        EXPECT_EQ(server.Requests().back().Method, "GET");
    }

    // The read succeeds and the write fails. Data then holds the 2 that was to be written, so only
    // Status tells that it was not stored.
    Script({holding("1"), HttpServer::Reply(500)});
    const auto unwritten = store.Increment("n");
    EXPECT_EQ(unwritten.Status, ResultStatus::EXCEPTION);
    EXPECT_EQ(unwritten.Data, "2");
}

TEST_F(RemoteStoresThreads, GetDataPostsWithBasicAuthorisation)
{
    // The three replies serve the three calls below: a success, a failure whose rows are dropped,
    // and one without Result, which throws.
    Script({Ok(R"({"Result": {"Status": 0}, "Data": [["a", "b"], ["c"]]})"),
            Ok(R"({"Result": {"Status": 60, "Message": "hunter2 is wrong"}, "Data": [["a"]]})"),
            Ok(R"({"Data": []})")});
    EXPECT_EQ(proxy.GetData("id", "My Sheet!A1:B2").Data, (DriveProxyService::Rows{{"a", "b"}, {"c"}}));
    const HttpRequest sent = server.Requests().at(0);
    EXPECT_EQ(sent.Method + " " + sent.Target, "POST /sheets/data?spreadsheet=id&range=My%20Sheet%21A1%3AB2");
    EXPECT_EQ(sent.Body, "spreadsheet=id&range=My+Sheet%21A1%3AB2");
    EXPECT_EQ(sent.Header("Authorization"), "Basic bWU6aHVudGVyMg==");

    EXPECT_EQ(Serialize(proxy.GetData("id", "")),
              R"({"Data":[],"Status":60,"Message":"*** is wrong","StatusText":"NOT_FOUND"})");
    EXPECT_THROW(proxy.GetData("id", ""), FormatException);
}

TEST_F(RemoteStoresThreads, AByteThatIsNotUtf8IsReadAsTheReplacementCharacter)
{
    // C3 opens a two-byte sequence that the quote breaks off, and E9 is followed by no
    // continuation byte. Each stray byte becomes one U+FFFD, and the text around it stays.
    Script({Ok("{\"Data\": \"\xFF\"}"), Ok("{\"Result\": {\"Status\": 0}, \"Data\": [[\"a\xC3\", \"\xE9t\xE9\"]]}")});
    EXPECT_EQ(store.Get("key").Data, "\uFFFD");
    EXPECT_EQ(proxy.GetData("id", "A1").Data, (DriveProxyService::Rows{{"a\uFFFD", "\uFFFDt\uFFFD"}}));
}

TEST_F(RemoteStoresThreads, BadRepliesFailWithoutShowingASecret)
{
    const auto expectFailure = [this](const std::optional<std::string>& reply)
    {
        // The reply is queued twice because the store and the proxy each use one. The store
        // reports the failure in its result, the proxy by throwing.
        Script({reply, reply});
        const auto result = store.Get("key", "hunter2");
        EXPECT_EQ(result.Status, ResultStatus::EXCEPTION);
        EXPECT_THAT(result.Message, testing::AllOf(Not(IsEmpty()), Not(HasSubstr("hunter"))));
        EXPECT_THAT([this] { proxy.GetData("id", ""); }, testing::ThrowsMessage<Exception>(Not(HasSubstr("hunter"))));
    };
    // In turn: an error status, an unclosed string, a null, an empty body, nesting deep enough to
    // exhaust a recursive parser, and a reply cut off after 20 characters.
    for (const std::string& reply : {HttpServer::Reply(403, "hunter2"), Ok("\"hunter2"), Ok("null"), Ok(""),
                                     Ok(std::string(100'000, '[')), Ok("{} ").substr(0, 20)})
        expectFailure(reply);

    Script({Ok(R"({"Status": -1, "Message": "Bad token hunter2"})")});
    EXPECT_EQ(store.Get("key", "hunter2").Message, "Bad token ***");

    // The last case is a reply that stalls, so the timeout is shortened first to keep the wait
    // brief.
    world.Configure([](FrameworkConfiguration& configuration) { configuration.Networking.Timeout = 50; });
    world.LoadWithKernel();
    expectFailure(std::nullopt);
}

TEST(RemoteStoreConfiguration, ComesFromThePackageAndHasNothingBuiltIn)
{
    DataWorld world;
    EXPECT_EQ(KvStoreService().Get("key").Status, ResultStatus::EXCEPTION);
    EXPECT_THROW(DriveProxyService().GetData("id", ""), InvalidOperationException);

    // The file is added after both services have failed for want of an address, so that failure
    // must not be remembered.
    world.AddFile("resources/Data/Config/RemoteStores.json", R"({"KvStoreAddress": "https://store.example"})");
    EXPECT_EQ(KvStoreService::Constants::SetUrl(), "https://store.example/v1/values/set");
}

} // namespace
} // namespace Quor
