// The real executable in a real window, on an X server of its own, with real keys and clicks. To look at the scene
// yourself, copy scenes/Showcase.json into the build's content/scenes and start with --scene Showcase.
#include "engine/core/math.hpp"
#include "engine/storage/files.hpp"
#include "tests/support/process.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/system/installed_game.hpp"
#include "tests/system/virtual_display.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Verdalis
{
namespace
{

using Testing::Process;
using Testing::VirtualDisplay;
using Vessa::Vector2;

// Places in the scene's canvas, from its top left corner, and colours as 0xRRGGBB.
constexpr Vector2 Lamp{300, 75};
constexpr Vector2 OffButton{180, 230};
constexpr std::uint32_t LampColor = 0xffcb47;
constexpr std::uint32_t PanelColor = 0xfff6e0;

/// The command that starts a copy of the game which has the scene among its content.
std::vector<std::string> InstallShowcase(const Testing::TempFolder& folder, const std::string& size)
{
    std::vector<std::string> command = Testing::InstallGame(
        folder, Vessa::Files::Read(Vessa::Files::ExecutableFolder() + "/test_scenes/Showcase.json"));
    command.insert(command.end(), {"--size", size});
    return command;
}

/// The OpenGL driver keeps some memory for good. It is unloaded by the end, so no suppression can name it.
std::string LeakOptions(std::string_view environment)
{
    return environment.ends_with("opengl") ? "ASAN_OPTIONS=detect_leaks=0" : "ASAN_OPTIONS=detect_leaks=1";
}

struct Screen
{
    int Width;
    int Height;
    const char* Environment;
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.Width << 'x' << screen.Height << ' ' << screen.Environment;
}

class WindowTest : public ::testing::TestWithParam<Screen>
{
};

TEST_P(WindowTest, ShowsTheSceneTakesKeysAndClicksAndSurvivesAnySize)
{
    const auto [width, height, environment] = GetParam();
    const float scale = std::min(static_cast<float>(width) / 1280, static_cast<float>(height) / 720);
    const VirtualDisplay display(width, height);
    const Testing::TempFolder folder;
    Process game(
        InstallShowcase(folder, fmt::format("{}x{}", width, height)),
        {display.Variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", LeakOptions(environment), environment});
    const auto onWindow = [&](std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"search", "--onlyvisible", "--name", "^Verdalis$"});
        display.Xdotool(arguments);
    };
    ASSERT_TRUE(display.WaitForPixel(Lamp * scale, PanelColor));

    onWindow({"windowfocus", "--sync"});
    display.Xdotool({"key", "Return"});
    ASSERT_TRUE(display.WaitForPixel(Lamp * scale, LampColor));

    onWindow({"windowsize", "--sync", "%1", "1", "1"});
    ASSERT_TRUE(display.WaitForPixel(Lamp * scale, 0));
    onWindow({"windowsize", "--sync", "%1", "640", "360"});
    ASSERT_TRUE(display.WaitForPixel(Lamp / 2, LampColor));

    display.Xdotool({"mousemove", fmt::to_string(OffButton.x / 2), fmt::to_string(OffButton.y / 2), "click", "1"});
    ASSERT_TRUE(display.WaitForPixel(Lamp / 2, PanelColor));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowTest,
                         ::testing::Values(Screen{1280, 720, "SDL_RENDER_DRIVER=opengl"},
                                           Screen{2340, 1080, "SDL_MOUSE_TOUCH_EVENTS=1"},
                                           Screen{2048, 1536, "SDL_MOUSE_TOUCH_EVENTS=0"}));

TEST(Window, NoDisplayIsOneClearLine)
{
    const Testing::TempFolder saves;
    Process game(Process::Ours("verdalis", {"--save-dir", saves.Path()}), {"DISPLAY=", "WAYLAND_DISPLAY=none"});
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    EXPECT_THAT(game.Output(), ::testing::HasSubstr("No window can be opened"));
}

} // namespace
} // namespace Verdalis
