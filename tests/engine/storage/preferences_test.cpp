/*
 * Checks when preferences reach the disk and what survives damage, a failed write or a killed
 * process. Values are set in memory, a frame step hands them on for saving, and the thread pool
 * must be idle before the file can be judged. Opening a second world on the same folder shows what
 * was really stored.
 */
#include "engine/core/thread_pool.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace Vessa
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::TestWorld;

struct PreferencesThreads : ::testing::Test
{
    // The step alone is not enough: the write goes through the pool, and a check made before the
    // pool is idle would race with it.
    static void RunAndWrite(TestWorld& world, double seconds)
    {
        world.Step(seconds);
        world.Threads().WaitUntilIdle();
    }

    // Folder has to stay above File, whose initial value is built from it.
    Testing::TempFolder Folder;
    std::string File = Folder / "new/preferences.json";
    Testing::TestWorldOptions Options{.Adjust = [this](WorldOptions& options) { options.SaveFolder = Folder / "new"; }};
};

TEST_F(PreferencesThreads, CommitAtTheEndOfAChangedFrameAndBeforeExit)
{
    {
        TestWorld world(Options);
        auto& store = world.Get<Preferences>();
        store.SetString("Name", "Ünï \"x\"");
        store.SetInt("Lives", -5);
        EXPECT_FALSE(std::filesystem::exists(File));
        RunAndWrite(world, 0);
        // The keys are not in the order in which they were set: Lives comes first, though Name was
        // set before it.
        EXPECT_EQ(Files::Read(File), "{\n  \"Lives\": -5,\n  \"Name\": \"Ünï \\\"x\\\"\"\n}\n");

        // With the file gone, a needless write would show as a new one. Setting the value that is
        // already there and deleting an absent key are no changes, so nothing may appear.
        std::filesystem::remove(File);
        store.SetInt("Lives", -5);
        store.DeleteKey("Absent");
        RunAndWrite(world, 0);
        EXPECT_FALSE(std::filesystem::exists(File));
        // No frame follows this change, so only the end of the world can write it. The next block
        // relies on that.
        store.SetInt("Lives", 4);
    }
    {
        TestWorld world(Options);
        auto& store = world.Get<Preferences>();
        EXPECT_EQ(store.GetInt("Lives"), 4);
        EXPECT_EQ(store.GetString("Name"), "Ünï \"x\"");
        // Lives holds a number, so asking for a string yields the fallback.
        EXPECT_EQ(store.GetString("Lives", "none"), "none");
        store.DeleteAll();
    }
    EXPECT_EQ(Files::Read(File), "{}\n");
}

TEST_F(PreferencesThreads, EachDamagedFileIsSetAsideAndReported)
{
    // The texts are cut short, empty, not an object, and holding a number too large for a 32-bit
    // int. In the last case the good Lives is given up as well. The suffix counts up because all
    // rounds share one folder and earlier files stay.
    const std::pair<const char*, const char*> cases[] = {{"{\"Lives\": 3", ".damaged"},
                                                         {"", ".damaged-2"},
                                                         {"[1]", ".damaged-3"},
                                                         {"{\"Lives\": 3, \"Gold\": 4294967296}", ".damaged-4"}};
    for (const auto& [text, suffix] : cases)
    {
        Folder.Write("new/preferences.json", text);
        TestWorld world(Options);
        EXPECT_FALSE(world.Get<Preferences>().HasKey("Lives"));
        world.Get<Preferences>().SetInt("Fresh", 1);
        world.Quit();
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(File + suffix)));
        EXPECT_EQ(Files::Read(File + suffix), text);
        EXPECT_THAT(Files::Read(File), HasSubstr("Fresh"));
    }
}

TEST_F(PreferencesThreads, AFailedWriteKeepsTheOldFileIsReportedOnceAndTriedAgain)
{
    Folder.Write("new/preferences.json", "{\"Lives\": 3}");
    TestWorld world(Options);
    world.Get<Preferences>().SetString("Long", std::string(1 << 20, 'x'));

    // As a full disk would, the limit cuts the write off halfway.
    rlimit usual{};
    // Only the soft limit is lowered. Keeping the hard limit lets the process raise the soft one
    // again later without privileges.
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1 << 19, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, the oversized write fails with
    // an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    RunAndWrite(world, 0);
    // A megabyte of text cannot fit into the half megabyte allowed, so the retry fails as well,
    // yet only one error is expected for both.
    RunAndWrite(world, Preferences::RetrySeconds);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Not saved")));
    EXPECT_EQ(Files::Read(File), "{\"Lives\": 3}");

    // Nothing was set since the failure, so the text can arrive only because the store still
    // remembers it as unsaved.
    RunAndWrite(world, Preferences::RetrySeconds);
    EXPECT_THAT(Files::Read(File), HasSubstr("Long"));
}

/// Saves as fast as it can. In each frame every key gets that frame's number, and a byte goes into the pipe.
[[noreturn]] void SaveForEver(const std::string& folder, int pipe)
{
    World world({.SaveFolder = folder}, {});
    auto& store = world.Get<Preferences>();
    // Going on from the stored number makes the rounds rise across processes, so the parent can
    // tell new data from old.
    for (int round = store.GetInt("First") + 1;; ++round)
    {
        store.SetInt("First", round);
        store.SetString("Middle", std::string(100'000, 'x') + std::to_string(round));
        store.SetInt("Top", round);
        world.Step(0);
        // The byte is sent before the wait, while the write may still be going on, so that a kill
        // can strike in the middle of it.
        if (write(pipe, ".", 1) != 1)
            _exit(1);
        world.Threads().WaitUntilIdle();
    }
}

TEST(Preferences, AProcessKilledWhileSavingLeavesAWholeStore)
{
    const Testing::TempFolder folder;
    Random random(3);
    int newest = 0;
    for (int attempt = 0; attempt < 40; ++attempt)
    {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0)
            SaveForEver(folder.Path(), ends[1]);
        // With the parent's copy of the writing end closed, a child that dies early makes the read
        // return 0 and fail the check; otherwise the read would block for ever.
        close(ends[1]);
        char byte = 0;
        // The second byte proves that the child got past its wait for the first frame, so at least
        // one new round is completely on disk.
        for (int frame = 0; frame < 2; ++frame)
            ASSERT_EQ(read(ends[0], &byte, 1), 1);
        usleep(static_cast<useconds_t>(random.Next(0, 4000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);

        TestWorld world({.Adjust = [&](WorldOptions& options) { options.SaveFolder = folder.Path(); }});
        const auto& store = world.Get<Preferences>();
        ASSERT_GT(store.GetInt("First"), newest);
        newest = store.GetInt("First");
        // First and Top lie on either side of 100,000 filler characters. A mixture of two rounds
        // would give them different numbers.
        ASSERT_EQ(store.GetInt("Top"), newest);
        ASSERT_EQ(store.GetString("Middle").substr(100'000), std::to_string(newest));
        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

} // namespace
} // namespace Vessa
