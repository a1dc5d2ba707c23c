/*
 * Reads files from disk, from the packaged data folder and over HTTP from a small local server,
 * and checks how each kind of failure is reported. Local failures throw or reject, whereas failed
 * requests come back as a result with an error status, except in the plain reads, which throw for
 * both. Asynchronous reads may finish at once, on a thread of their own or, in a browser, as a
 * routine of the engine component. The last tests cover file locks and the order of folder
 * listings.
 */
#include "engine/core/thread_pool.hpp"
#include "kernel/files/folder_utils.hpp"
#include "kernel/files/streaming_assets.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "tests/support/http_server.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include <future>

namespace Quor::Utils::FileUtils
{
namespace
{

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::HttpServer;
using testing::StartsWith;

/// The text that was read, or how the read failed.
std::future<std::string> OutcomeOf(const IPromise<Result<std::string>>& read)
{
    // Both callbacks need the same promise and may run after this function has returned. A
    // std::promise cannot be copied, so they share it through a pointer.
    const auto outcome = std::make_shared<std::promise<std::string>>();
    read.Then([outcome](const Result<std::string>& result)
              { outcome->set_value(result.IsOk() ? result.Data : "ERROR"); },
              [outcome](const std::exception_ptr&) { outcome->set_value("rejected"); });
    return outcome->get_future();
}

// Supplies a server with one page that exists, one that never answers and a 404 for everything
// else, together with an address where nothing listens.
class FileThreads : public testing::Test
{
protected:
    /// Steps the world, so that routines go on, until the request on the thread pool has been dealt with.
    static void Finish(Testing::TestWorld& running)
    {
        // The order matters: the request has to be complete before the frame in which the waiting
        // routine looks at it.
        running.Threads().WaitUntilIdle();
        running.RunFrames();
    }

    HttpServer server{[](const Testing::HttpRequest& request) -> std::optional<std::string>
                      {
                          if (request.Target == "/stalls")
                              return std::nullopt;
                          const bool isThere = request.Target == "/there";
                          // The 404 carries a body, so a read that ignored the status would return
                          // "error page" and be noticed. A HEAD request gets no body.
                          const char* body = request.Method == "HEAD" ? "" : isThere ? "content" : "error page";
                          return HttpServer::Reply(isThere ? 200 : 404, body);
                      }};
    const std::string refused = "http://127.0.0.1:" + std::to_string(HttpServer::FreePort()) + "/";
};

TEST(Files, AByteOrderMarkNamesTheEncodingOfATextButStaysInBytes)
{
    const Testing::TempFolder folder;
    // Text without a mark is read as UTF-8, and a sequence cut off at the end becomes U+FFFD. The
    // fifth case begins with the same two bytes as little-endian UTF-16, so the longer UTF-32 mark
    // has to be tested first. The s suffix keeps the zero bytes, at which a plain literal would
    // end.
    const std::pair<std::string, std::string> cases[] = {
        {"é🌱", "é🌱"},
        {"\xEF\xBB\xBFé", "é"},
        {"\xFF\xFE\xE9\x00\x3C\xD8\x31\xDF"s, "é🌱"},
        {"\xFE\xFF\x00\xE9\xD8\x3C"s, "é\uFFFD"},
        {"\xFF\xFE\0\0\x31\xF3\x01\0\x01"s, "🌱\uFFFD"},
        {"", ""},
    };
    for (const auto& [bytes, text] : cases)
    {
        const std::string path = folder.Write("file", bytes);
        EXPECT_EQ(ReadAllTextPlatformIndependent(path), text);
        EXPECT_EQ(ReadAllBytesPlatformIndependent(path), Bytes(bytes.begin(), bytes.end()));
    }
}

TEST(Files, ThePackagedDataFolderIsReadByRelativePath)
{
    Testing::TestWorld world;
    world.AddFile("data/web/index.html", "<p>");
    EXPECT_EQ(StreamingAssets::ReadAllTextResult("web/index.html").Data, "<p>");
    EXPECT_EQ(StreamingAssets::ReadAllBytes("web/index.html").size(), 3u);
    EXPECT_TRUE(StreamingAssets::Exists("web/index.html"));
    // A folder does not count as an existing file. A name with a zero byte inside must not be
    // shortened to the valid path in front of it: Exists answers false and a read throws.
    for (const std::string& absent : {"web"s, "missing"s, "web/index.html\0.png"s})
        EXPECT_FALSE(StreamingAssets::Exists(absent)) << absent;
    EXPECT_THROW(StreamingAssets::ReadAllTextResult("missing"), IOException);
    EXPECT_THROW(StreamingAssets::ReadAllText("web/index.html\0.png"s), ArgumentException);
}

TEST_F(FileThreads, ALocalFailureRejectsAndAFailedRequestResolvesWithAnError)
{
    Testing::TestWorld world;
    const std::string local = world.Content.Write("file", "content");
    const std::pair<std::string, std::string> cases[] = {
        {local, "content"},
        {local + "-missing", "rejected"},
        {"file://" + local, "content"},
        {server.Url("/there"), "content"},
        {server.Url("/missing"), "ERROR"},
        {refused, "ERROR"},
    };
    for (const auto& [path, expected] : cases)
    {
        auto atOnce = OutcomeOf(ReadAllTextPlatformIndependentAsync(path));
        // Without an execution target the read is finished when the call returns, so its outcome
        // must be available without waiting. With NewThread, get() waits for the thread, and no
        // frames are needed.
        ASSERT_EQ(atOnce.wait_for(std::chrono::seconds(0)), std::future_status::ready) << path;
        EXPECT_EQ(atOnce.get(), expected) << path;
        EXPECT_EQ(OutcomeOf(ReadAllTextPlatformIndependentAsync(path, ExecutionTarget::NewThread)).get(), expected)
            << path;
    }
}

TEST_F(FileThreads, APlainReadNeverPassesAnErrorPageOffAsTheFile)
{
    Testing::TestWorld world;
    EXPECT_EQ(ReadAllTextPlatformIndependent(server.Url("/there")), "content");
    // This form returns nothing but the text and has no room for a status, so a failed request has
    // to throw. The cause is also logged.
    EXPECT_THROW(ReadAllTextPlatformIndependent(server.Url("/missing")), IOException);
    EXPECT_THROW(ReadAllBytesPlatformIndependent(refused), IOException);
    EXPECT_THAT(world.Logged(LogType::Log),
                ElementsAre(AllOf(StartsWith("Error: "), HasSubstr("404")), StartsWith("Error: ")));
}

TEST_F(FileThreads, TheDataFolderMayItselfBeAUrl)
{
    const HttpServer package(
        [](const Testing::HttpRequest& request)
        { return HttpServer::Reply(request.Target == "/app/data/web/index.html" ? 200 : 404, "<p>"); });
    // The data folder is appended to the address, so web/index.html is requested as
    // /app/data/web/index.html.
    const Testing::TestWorld world(
        {.Adjust = [&](WorldOptions& options) { options.ContentFolders = {package.Url("/app")}; }});
    EXPECT_TRUE(StreamingAssets::Exists("web/index.html"));
    EXPECT_EQ(StreamingAssets::ReadAllText("web/index.html"), "<p>");
    EXPECT_FALSE(StreamingAssets::Exists("missing"));
    // For a packaged folder behind a URL a missing file is a failed request and gives an error
    // result, where the same call on disk would throw.
    EXPECT_EQ(StreamingAssets::ReadAllBytesResult("missing").Status, ResultStatus::ERROR);
}

TEST_F(FileThreads, AStalledReadEndsAtItsTimeOutOrWhenTheApplicationQuits)
{
    Testing::TestWorld world;
    // This read has an hour to go and runs on its own thread while the next one times out after a
    // second. Quit has to end it, otherwise get() below would block for the rest of that hour.
    auto patient =
        OutcomeOf(ReadAllTextPlatformIndependentAsync(server.Url("/stalls"), ExecutionTarget::NewThread, 3600));
    EXPECT_EQ(ReadAllBytesPlatformIndependentResult(server.Url("/stalls"), 1).Status, ResultStatus::ERROR);
    world.Quit();
    EXPECT_EQ(patient.get(), "ERROR");
}

TEST_F(FileThreads, AUrlExistsOnlyWhenItsServerSaysSo)
{
    Testing::KernelWorld world;
    const std::pair<std::string, bool> cases[] = {
        {server.Url("/there"), true}, {server.Url("/missing"), false}, {refused, false}, {world.Content.Path(), false}};
    for (const auto& [path, expected] : cases)
    {
        // Starting out empty distinguishes an answer of false from no answer at all, as an empty
        // optional equals neither value.
        std::optional<bool> exists;
        ExistsPlatformIndependent(path).Then([&](bool answer) { exists = answer; });
        Finish(world);
        EXPECT_EQ(exists, expected) << path;
    }
    // The existence check asks for the headers only and does not transfer the file.
    EXPECT_EQ(server.Requests().front().Method, "HEAD");
}

TEST_F(FileThreads, InABrowserAReadIsARoutineOfTheEngineComponent)
{
    Testing::KernelWorld world(
        {.Boots = false, .Adjust = [](WorldOptions& options) { options.Platform = PlatformKind::WebBrowser; }});
    const auto read = [&](const std::string& target)
    {
        auto outcome = OutcomeOf(ReadAllTextPlatformIndependentAsync(server.Url(target), ExecutionTarget::NewThread));
        Finish(world);
        return outcome.get();
    };
    // Before the boot there is no engine component to run the routine, so the read is rejected
    // even though the page exists.
    EXPECT_EQ(read("/there"), "rejected");

    world.Boot();
    EXPECT_EQ(read("/there"), "content");
    EXPECT_EQ(world.Logged(LogType::Log).back(), "Loaded text from path [" + server.Url("/there") + "] successfully");
    EXPECT_EQ(read("/missing"), "ERROR");
    // A failed read leaves the opening line as the last one, because the success line is never
    // written.
    EXPECT_EQ(world.Logged(LogType::Log).back(), "Loading text from path [" + server.Url("/missing") + "]");
}

TEST(Files, AFileIsLockedWhileSomeoneHoldsItAndWhenItIsMissing)
{
    const Testing::TempFolder folder;
    const std::string path = folder.Write("file", "content");
    // A lock taken with flock belongs to the open file description, so a second opening conflicts
    // with it even within this process. Closing the descriptor releases it.
    const int holder = open(path.c_str(), O_RDONLY);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    EXPECT_TRUE(IsFileLocked(path));
    close(holder);
    EXPECT_FALSE(IsFileLocked(path));
    EXPECT_EQ(ReadAllTextPlatformIndependent(path), "content");
    // A missing file cannot be opened and is reported as locked too.
    EXPECT_TRUE(IsFileLocked(folder / "missing"));
}

TEST(Files, ListingGoesDepthFirstWithAFoldersOwnFilesFirst)
{
    const Testing::TempFolder folder;
    for (const char* name : {"z.css", "[x].txt", "a/deep/1.css", "a/z.css", "b/2.css"})
        folder.Write(name, "");

    EXPECT_THAT(FolderUtils::ListFiles(folder.Path()), ElementsAre(folder / "[x].txt", folder / "z.css"));
    // Square brackets in a pattern stand for themselves, while * and ? are wildcards.
    EXPECT_THAT(FolderUtils::ListFiles(folder.Path(), "[x].*"), ElementsAre(folder / "[x].txt"));
    // Within each folder its own files come before its subfolders: z.css, then a/z.css before
    // a/deep/1.css, and b last. Without the final true only the top folder is listed.
    EXPECT_THAT(FolderUtils::ListFiles(folder.Path(), "?.css", true),
                ElementsAre(folder / "z.css", folder / "a/z.css", folder / "a/deep/1.css", folder / "b/2.css"));
    EXPECT_THROW(FolderUtils::ListFiles(folder / "missing"), IOException);
}

} // namespace
} // namespace Quor::Utils::FileUtils
