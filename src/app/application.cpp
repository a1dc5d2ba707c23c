/*
 * Builds the running game and drives it until it is told to quit. RunApplication registers the
 * types, makes the world from the content and save folders, configures the web server, and adds a
 * window and sound unless headless. Only then does it load the first scene and enter the frame
 * loop. The loop ends through a flag that the signal handlers set, or when the window stops
 * handling events.
 */
#include "app/application.hpp"

#include "app/modules.hpp"
#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/platform/sdl_audio.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/platform/window.hpp"
#include "engine/storage/files.hpp"
#include "engine/types/type_registry.hpp"
#include "kernel/startup/configuration_overrides.hpp"
#include "remote/http/listening_socket.hpp"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using namespace Vessa;

namespace Verdalis
{
namespace
{

/// What a stall takes beyond this never happened, as far as the game knows.
constexpr double LongestFrameSeconds = 0.25;

// Written by the signal handler and read by the frame loop. Nothing sets it back to false.
std::atomic<bool> quitSignalled = false;

void WatchSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { quitSignalled = true; });
    // A reader of the log or a client that goes away is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

std::string FindContent()
{
    const std::string folder = Files::ExecutableFolder() + "/content";
    // With the error code, is_directory does not throw, so a folder that cannot be examined gives
    // the same message as one that is missing.
    if (std::error_code error; !std::filesystem::is_directory(folder + "/scenes", error))
        throw ContentException(fmt::format("The game's content is missing: it should be in \"{}\"", folder));
    return folder;
}

void ConfigureWebServer(World& world, const Options& options)
{
    world.Get<Quor::ListeningSocket>().LoopbackOnly = options.LoopbackOnly;
    // The callback keeps its own copy of the options, so it does not matter how long the caller's
    // object lives. An option that was not given leaves the configured value as it is.
    world.Get<Quor::ConfigurationOverrides>().Add(
        [options](Quor::FrameworkConfiguration& configuration)
        {
            auto& server = configuration.WebServer;
            server.ListeningPort = options.Port.value_or(server.ListeningPort);
            server.PrivateKey = options.PrivateKey.value_or(server.PrivateKey);
        });
}

void RunFrames(World& world, std::optional<Window>& window)
{
    using Timer = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    for (auto last = Timer::now(); !quitSignalled;)
    {
        // Sleeping comes before the events, so that a frame answers the latest input.
        std::this_thread::sleep_until(last + Seconds(window ? window->FrameInterval() : Clock::FixedStep));
        if (window && !window->HandleEvents())
            return;
        const auto now = Timer::now();
        // The exchange moves `last` on to now even when the step is cut short, so lost time is not
        // caught up later: a stall of 2 s steps the world by 0.25 s and drops 1.75 s.
        world.Step(std::min(Seconds(now - std::exchange(last, now)).count(), LongestFrameSeconds));
    }
}

} // namespace

void RunApplication(const Options& options)
{
    // Comes first so that a signal during loading is remembered; the loop then ends before its
    // first step.
    WatchSignals();
    TypeRegistry types;
    RegisterModules(types);
    World world({.ContentFolders = {FindContent()},
                 .SaveFolder = options.SaveFolder,
                 .ScreenWidth = options.Width,
                 .ScreenHeight = options.Height},
                std::move(types));
    ConfigureWebServer(world, options);
    // Declared after the world that it is built on, so it is destroyed before it, also when an
    // exception leaves this function.
    std::optional<Window> window;
    if (!options.Headless)
    {
        window.emplace(world, SystemInfo::ProductName());
        world.Get<Audio>().SetDevice(OpenAudioDevice());
    }
    world.Scenes().LoadNow(options.Scene);
    if (options.SaveFolder.empty())
        Log::Warning("There is no folder for saves, so progress will not be kept. Name one with --save-dir");
    RunFrames(world, window);
}

} // namespace Verdalis
