/*
 * Checks how stylesheets are loaded from an index file, both from a local folder and over HTTP.
 * LoadStylesheets returns a promise at once, the reading goes on elsewhere, and the rules are
 * installed while a frame runs. The tests therefore start a load, wait until the threads are idle,
 * run frames, and then look at the promise, the rules and the log. Several of them stop between
 * these steps to show that nothing has been installed too early.
 */
#include "engine/core/thread_pool.hpp"
#include "engine/storage/files.hpp"
#include "tests/foundation/promises/promise_probe.hpp"
#include "tests/support/http_server.hpp"
#include "tests/ui/styles/styled_world.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>

namespace Quor
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::HttpServer;
using testing::StartsWith;
using Testing::StateOf;

struct StyleLoadingThreads : testing::Test
{
    // Files go under data/Sheets, which is where LoadStylesheets("Sheets") looks; the names in the
    // index are relative to that folder.
    void Package(const std::string& file, std::string_view text) { World.AddFile("data/Sheets/" + file, text); }

    // The order matters: the threads must finish reading first, since the single frame that
    // follows is what settles the promise. Returns the promise's state as text.
    std::string LoadForOneFrame()
    {
        const IPromise<Result<>> load = World.Styles->LoadStylesheets("Sheets");
        World.Threads().WaitUntilIdle();
        World.RunFrames();
        return StateOf(load);
    }

    Testing::StyledWorld World;
};

TEST_F(StyleLoadingThreads, InstallsTheListedSheetsOnTheMainThreadInTheNextFrame)
{
    // An untidy index that names three files. The slash before the first name, the backslash after
    // it, the mixed line ends and the empty lines are dropped, but the blank at the end of "with
    // blank " belongs to the file's name.
    Package("stylesheets.idx", "/css/menu.css\\\r\n\rmissing.css\n\nwith blank \n");
    Package("css/menu.css", "button { font-size: 20; color: red }");
    // The sheet starts with a UTF-8 byte order mark, which must not become part of the selector.
    // The literal is split because the "b" of "button" would otherwise be read as another digit of
    // the last hex escape.
    Package("with blank ", "\xEF\xBB\xBF"
                           "button { font-size: 30 }");
    bool succeededOnMainThread = false;
    World.Styles->LoadStylesheets("Sheets").Then([&](const Result<>& result)
                                                 { succeededOnMainThread = result.IsOk() && World.IsMainThread(); });
    World.Threads().WaitUntilIdle();
    // The reading is over, yet nothing is installed before a frame runs.
    EXPECT_TRUE(World.Styles->StyleRules.empty());

    World.RunFrames();
    ASSERT_TRUE(succeededOnMainThread);
    // The size comes from the sheet listed last, and the red survives from the first, which the
    // last does not set. That is why two rules are read but one is loaded.
    EXPECT_EQ(World.Styles->GetStylesheetStyle("button")->FontSize, 30);
    EXPECT_EQ(World.Styles->GetStylesheetStyle("button")->Color, Color::Red());
    // Selectors are looked up with regard to case.
    EXPECT_EQ(World.Styles->GetStylesheetStyle("Button"), nullptr);
    // A listed sheet that is missing is reported as an error, but the rest of the load still
    // succeeds.
    EXPECT_THAT(World.TakeErrors(), ElementsAre(HasSubstr("missing.css")));
    EXPECT_THAT(World.Logged(LogType::Log), testing::IsSupersetOf({"[style-manager] Read 2 rules from 3 files",
                                                                   "[style-manager] Loaded 1 style rules"}));
}

TEST_F(StyleLoadingThreads, OnlyALoadThatSucceedsReplacesTheRules)
{
    // This rule is the marker: it must survive the load without an index and the rejected one.
    World.Styles->ParseCorvel("button {}");
    EXPECT_THAT(LoadForOneFrame(), StartsWith("resolved"));
    EXPECT_THAT(World.Logged(LogType::Log), Contains(HasSubstr("Sheets/stylesheets.idx]. Will not load any styles.")));
    EXPECT_NE(World.Styles->GetStylesheetStyle("button"), nullptr);

    // A sheet made for browsers orders an animation's settings in another way.
    Package("stylesheets.idx", "web.css");
    Package("web.css", Files::Read("/usr/share/javascript/bootstrap4/css/bootstrap.css"));
    EXPECT_THAT(LoadForOneFrame(), testing::AllOf(StartsWith("rejected"), HasSubstr("is not a time")));
    EXPECT_EQ(World.Styles->StyleRules.size(), 1u);

    // An index without names is a successful load of nothing, so unlike a missing index it clears
    // the rules.
    Package("stylesheets.idx", "\n\r\n");
    EXPECT_THAT(LoadForOneFrame(), StartsWith("resolved"));
    EXPECT_TRUE(World.Styles->StyleRules.empty());
}

TEST_F(StyleLoadingThreads, ALoadThatOutlastsItsSceneTouchesNothing)
{
    Package("stylesheets.idx", "menu.css");
    Package("menu.css", "button {}");
    const IPromise<Result<>> ofKeptManager = World.Styles->LoadStylesheets("Sheets");
    // The test keeps no reference to this manager beyond the statement, while its load is still to
    // be finished.
    const IPromise<Result<>> ofFreedManager = Make<StyleManager>(World.Screens)->LoadStylesheets("Sheets");
    World.LoadWithKernel();
    World.Threads().WaitUntilIdle();
    World.RunFrames(2);

    // The promises stay pending; they are neither resolved nor rejected once the scene is gone.
    EXPECT_EQ(StateOf(ofKeptManager), "pending");
    EXPECT_EQ(StateOf(ofFreedManager), "pending");
    EXPECT_TRUE(World.Styles->StyleRules.empty());

    // This one is still under way when the world ends.
    Make<StyleManager>(nullptr)->LoadStylesheets("Sheets");
}

TEST_F(StyleLoadingThreads, FramesGoOnWhileALocalSheetIsStillBeingRead)
{
    // A named pipe gives its text only once something writes to it: a local read that has not finished.
    Package("stylesheets.idx", "menu.css");
    const std::filesystem::path pipe = World.Content / "data/Sheets/menu.css";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const IPromise<Result<>> load = World.Styles->LoadStylesheets("Sheets");

    const auto start = std::chrono::steady_clock::now();
    World.RunFrames(10);
    const std::chrono::duration<double> framesTook = std::chrono::steady_clock::now() - start;
    // Taken before the pipe is written to, because from then on the load can go on.
    const std::string meanwhile = StateOf(load);
    // Opening a pipe for writing waits until a reader has opened it. The temporary stream closes
    // at the end of the statement, which gives the reader its end of file.
    std::ofstream(pipe) << "button { font-size: 3 }";

    EXPECT_EQ(meanwhile, "pending");
    EXPECT_LT(framesTook.count(), 2) << "A frame waited for the sheet";
    World.Threads().WaitUntilIdle();
    World.RunFrames();
    EXPECT_THAT(StateOf(load), StartsWith("resolved"));
    EXPECT_EQ(World.Styles->GetStylesheetStyle("button")->FontSize, 3);
}

TEST(StyleDownloadThreads, TheIndexOrdersTheCascadeAndFramesGoOnMeanwhile)
{
    // Holds back the answer for first.css until the test releases it. Declared before the server,
    // whose handler refers to it, so that it is destroyed after the server.
    std::latch firstMayAnswer(1);
    const HttpServer server(
        [&](const Testing::HttpRequest& request)
        {
            if (request.Target.ends_with(".idx"))
                return HttpServer::Reply(200, "first.css\nsecond.css\nmissing.css");
            if (request.Target.ends_with("first.css"))
            {
                firstMayAnswer.wait();
                return HttpServer::Reply(200, "button { font-size: 1; color: red }");
            }
            return request.Target.ends_with("second.css") ? HttpServer::Reply(200, "button { font-size: 2 }")
                                                          : HttpServer::Reply(404);
        });
    Testing::StyledWorld world([&](WorldOptions& options) { options.ContentFolders = {server.Url("/game")}; });
    // Drops the errors logged during start-up, so that the last check sees those of this load
    // alone.
    world.TakeErrors();
    // Starting the world makes requests too, so the ones of the load are counted from here.
    const std::size_t requestsOfStartUp = server.Requests().size();

    const IPromise<Result<>> load = world.Styles->LoadStylesheets("Sheets");
    world.Threads().WaitUntilIdle();
    world.RunFrames();
    // Whether the index exists, the index, and its three files.
    EXPECT_TRUE(server.WaitForRequests(requestsOfStartUp + 5));
    // All three sheets have been asked for although first.css is unanswered, so they are not
    // fetched one after another. The load still has to wait for it.
    world.RunFrames(10);
    EXPECT_EQ(StateOf(load), "pending");

    firstMayAnswer.count_down();
    world.Threads().WaitUntilIdle();
    world.RunFrames();
    ASSERT_THAT(StateOf(load), StartsWith("resolved"));
    // The index decides and not the order of arrival: second.css can be answered long before
    // first.css, and its size still wins.
    EXPECT_EQ(world.Styles->StyleRules.at(0).FontSize, 2);
    EXPECT_EQ(world.Styles->StyleRules.at(0).Color, Color::Red());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(StartsWith("[style-manager]: Error loading CSS file [" +
                                                           server.Url("/game/data/Sheets/missing.css]: "))));
}

} // namespace
} // namespace Quor
