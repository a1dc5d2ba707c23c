/*
 * Runs the built game as a child process and judges it by its exit code and its output alone. A
 * mistake has to end in a positive code and a single line. Runs that should work are headless; the
 * test waits for a telling line of output, sends a signal and expects the code 0.
 */
#include "engine/platform/system_info.hpp"
#include "engine/storage/files.hpp"
#include "tests/support/process.hpp"
#include "tests/support/temp_folder.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace Verdalis
{
namespace
{

using ::testing::HasSubstr;
using Testing::Process;

void ExpectOneLineOfFailure(const std::vector<std::string>& command, const std::string& expected)
{
    Process game(command);
    // Wait gives a negative number for a process ended by a signal, so a crash does not pass for a
    // reported failure.
    EXPECT_GT(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr(expected));
    // Standard error is in the same output, so a stray message on either stream breaks this.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
}

TEST(CommandLine, TellsItsVersionAndItsOptions)
{
    Process version(Process::Ours("verdalis", {"--version"}));
    EXPECT_EQ(version.Wait(), 0);
    // Compared whole, so nothing else may be printed, not even a warning.
    EXPECT_EQ(version.Output(), "Verdalis " + Vessa::SystemInfo::ApplicationVersion() + "\n");

    Process help(Process::Ours("verdalis", {"--help"}));
    EXPECT_EQ(help.Wait(), 0);
    for (const char* option : {"--scene", "--size", "--save-dir", "--headless", "--port", "VERDALIS_PRIVATE_KEY"})
        EXPECT_THAT(help.Output(), HasSubstr(option));
}

TEST(CommandLine, AMistakeIsOneClearLine)
{
    // The sizes try a word, a width of zero and a third number. 65536 is one more than the highest
    // port, and the lone "--scene" lacks its value.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast"}, "--fast"},
        {{"--size", "big"}, "WIDTHxHEIGHT"},
        {{"--size", "0x720"}, "WIDTHxHEIGHT"},
        {{"--size", "1280x720x3"}, "WIDTHxHEIGHT"},
        {{"--port", "65536"}, "--port"},
        {{"--port", "web"}, "--port"},
        {{"--scene"}, "--scene"},
        {{"--headless", "--scene", "Nowhere"}, "no scene \"Nowhere\""},
        {{"--headless", "--scene", "../scenes/MainMenuScene"}, "no scene"},
    };
    for (const auto& [arguments, expected] : cases)
        ExpectOneLineOfFailure(Process::Ours("verdalis", arguments), expected);
}

TEST(CommandLine, MissingContentIsOneClearLine)
{
    const Testing::TempFolder folder;
    std::vector<std::string> command = Process::Ours("verdalis", {"--headless"});
    // The executable is the last word but one, before "--headless", whether or not an emulator
    // stands in front. Being a reference, it lets the path be changed inside the command below.
    std::string& executable = *(command.end() - 2);
    // Only the executable is copied, so its new folder has no content beside it.
    std::filesystem::copy_file(executable, folder / "verdalis");
    executable = folder / "verdalis";
    ExpectOneLineOfFailure(command, "content is missing");
}

TEST(CommandLine, WithoutAPlaceForSavesItSaysSoAndPlays)
{
    // Relative folders do not count, for they would follow the working directory.
    const std::vector<std::string> environments[] = {
        {"-u", "HOME", "-u", "XDG_DATA_HOME"},
        {"HOME=home", "XDG_DATA_HOME=data"},
    };
    for (const auto& environment : environments)
    {
        std::vector<std::string> command = Process::Ours("verdalis", {"--headless", "--port", "0", "--loopback"});
        // The variables go in first and "env" then goes before them, giving "env -u HOME -u
        // XDG_DATA_HOME" and the game's command for the first case.
        command.insert(command.begin(), environment.begin(), environment.end());
        command.insert(command.begin(), "env");
        Process game(command);
        ASSERT_TRUE(game.WaitForOutput("progress will not be kept")) << game.Output();
        game.Signal(SIGTERM);
        // An unhandled SIGTERM would give -15, so 0 shows that the game kept running after its
        // message and quit by itself.
        EXPECT_EQ(game.Wait(), 0);
    }
}

TEST(CommandLine, AnInstalledFolderRunsFromAnywhereAndQuitsInOrderOnASignal)
{
    const Testing::TempFolder folder;
    Process install({"cmake", "--install", Vessa::Files::ExecutableFolder(), "--prefix", folder / "installed"});
    ASSERT_EQ(install.Wait(), 0) << install.Output();
    // Any path fixed during the installation no longer exists after the move, so a game that
    // relied on one would fail.
    std::filesystem::rename(folder / "installed", folder / "moved");

    for (const int signal : {SIGINT, SIGTERM})
    {
        std::vector<std::string> command = Process::Ours("verdalis", {});
        // Without arguments the executable is the last word, so an emulator in front of it is
        // kept.
        command.back() = folder / "moved/verdalis";
        // Starting in the root folder shows that nothing is looked up from the working directory.
        command.insert(command.begin(), {"env", "--chdir=/"});
        command.insert(command.end(), {"--headless", "--port", "0", "--loopback", "--save-dir", folder / "saves"});
        Process game(command);
        ASSERT_TRUE(game.WaitForOutput("Style sheets loaded successfully")) << game.Output();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr("[core-startup] Shutting down framework"));
        // An exit code of 0 alone would not show errors that were logged on the way.
        EXPECT_THAT(game.Output(), ::testing::Not(::testing::ContainsRegex("(error|exception): ")));
    }
}

} // namespace
} // namespace Verdalis
