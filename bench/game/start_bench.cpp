// How soon the game starts, and how much room it takes.
#include "bench/game/played_game.hpp"
#include "engine/storage/files.hpp"
#include "game/startup/constants.hpp"
#include "tests/system/virtual_display.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace Verdalis
{
namespace
{

using namespace std::chrono_literals;
using Testing::Process;

constexpr double BytesPerMiB = 1 << 20;
constexpr double KiBPerMiB = 1 << 10;

// Gives the game a save folder of its own, so that a run neither finds nor leaves progress
// elsewhere. The caller must keep the folder for as long as the process runs.
std::vector<std::string> Command(const Testing::TempFolder& saves, std::vector<std::string> options)
{
    options.insert(options.end(), {"--save-dir", saves.Path(), "--port", "0", "--loopback"});
    return Process::Ours("verdalis", options);
}

/// At most 0.5 s from the click until the hero is seen to run, with the pause in which the button pulses.
void NewGameToControl(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        // A new game for each iteration, since the last one has already left the menu. Its making
        // and the half second in the menu stay outside the measured time.
        PlayedGame game;
        game.StartInMenu();
        game.PlayFor(0.5);

        const Cost cost = Cost::Of(
            [&]
            {
                game.Player.Click(game.Named("NewGameButton"));
                // The order of the tests matters: Level() dereferences the level manager, so it is
                // asked for only once the game scene is current. The scene may be there before its
                // hero, hence the second test.
                while (game.SceneName() != Constants::Scenes::GAME_SCENE || !game.Level().Player())
                    game.PlayFrame();
                game.Player.Hold(Key::Right);
                // A positive horizontal velocity is the sign that the held key has taken effect.
                while (game.Level().Player()->State().Velocity.x <= 0)
                    game.PlayFrame();
            });
        // The elapsed time includes the sleeps in PlayFrame, as a player would wait through them
        // too; the counter shows the work without them.
        state.SetIterationTime(cost.Elapsed);
        state.counters["processor_ms"] = cost.Processor * 1000;
    }
}

/// At most 0.5 s from starting the executable until its window, drawn in software, is no longer black.
void LaunchToFirstPicture(benchmark::State& state)
{
    constexpr auto Patience = 30s;
    // The centre of the 1280x720 display, the one pixel that is watched.
    constexpr Vector2 Middle{640, 360};
    for ([[maybe_unused]] auto iteration : state)
    {
        const Testing::VirtualDisplay display(1280, 720);
        const Testing::TempFolder saves;
        // The clock starts after the display and the folder are ready, so that just the game's own
        // start is timed.
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [start] { return std::chrono::steady_clock::now() - start; };
        const Process game(Command(saves, {}), {display.Variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
        // Looking every 2 ms can make the result late by about that much. If the pixel stays
        // black, the loop gives up after 30 s and that wait becomes the reported time.
        while (display.PixelAt(Middle) == 0 && elapsed() < Patience)
            std::this_thread::sleep_for(2ms);
        state.SetIterationTime(std::chrono::duration<double>(elapsed()).count());
    }
}

/// At most 100 MiB resident without a window in the game scene, and an installed folder of 20 MiB.
void Footprint(benchmark::State& state)
{
    const Testing::TempFolder saves;
    // The results are the two counters; the time of the benchmark is merely the wait below.
    Process game(Command(saves, {"--headless", "--scene", std::string(Constants::Scenes::GAME_SCENE)}));
    if (!game.WaitForOutput("Listening to port"))
        return state.SkipWithError(game.Output().c_str());
    // Lets memory use settle after the port is open, before the peak is read.
    for ([[maybe_unused]] auto iteration : state)
        std::this_thread::sleep_for(3s);

    // Must be read while the process is alive, since its entry in /proc goes with it.
    std::ifstream status(fmt::format("/proc/{}/status", game.Id()));
    for (std::string word; status >> word;)
    {
        // The word after the label is the peak resident size in KiB, so 76800 would give 75 MiB.
        // The second read happens only when the label matches.
        if (word == "VmHWM:" && status >> word)
            state.counters["peak_resident_MiB"] = std::stod(word) / KiBPerMiB;
    }

    const Testing::TempFolder folder;
    // Installs the build into an empty folder, so that the sum below holds nothing but what the
    // installation put there.
    Process installer({"cmake", "--install", Files::ExecutableFolder(), "--prefix", folder.Path()});
    if (installer.Wait() != 0)
        return state.SkipWithError(installer.Output().c_str());
    std::uintmax_t bytes = 0;
    // Folders and other special entries add nothing; the sizes are those of the files' contents,
    // not of the disk blocks they occupy.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    state.counters["installed_MiB"] = static_cast<double>(bytes) / BytesPerMiB;
}

// Manual time makes the library use the values given to SetIterationTime, which leaves the
// preparation out.
BENCHMARK(NewGameToControl)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LaunchToFirstPicture)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
// One iteration is fixed, so the library does not repeat the launch and the installation in search
// of a steadier time.
BENCHMARK(Footprint)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Verdalis
