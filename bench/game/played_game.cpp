/*
 * Runs the game frame by frame and measures what the frames take. Cost::Of reads a wall clock and
 * the calling thread's processor clock around a piece of work; PlayFrame applies it to an update
 * and a drawing, and PlayFor keeps the greatest values. StartInWorld must come before the calls
 * that need a level or a hero.
 */
#include "bench/game/played_game.hpp"

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/software_painter.hpp"
#include "game/startup/constants.hpp"

#include <ctime>
#include <thread>

namespace Verdalis
{
namespace
{

constexpr double OpeningSeconds = 3;

double Read(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

Cost Cost::Of(const std::function<void()>& work)
{
    const Cost start{Read(CLOCK_MONOTONIC), Read(CLOCK_THREAD_CPUTIME_ID)};
    work();
    return {Read(CLOCK_MONOTONIC) - start.Elapsed, Read(CLOCK_THREAD_CPUTIME_ID) - start.Processor};
}

Cost Cost::Greater(Cost one, Cost other)
{
    // The fields are compared separately, so the two maxima may come from different frames.
    return {std::max(one.Elapsed, other.Elapsed), std::max(one.Processor, other.Processor)};
}

PlayedGame::PlayedGame() : picture(1280, 720)
{
    SetScreenSize(picture.Width(), picture.Height());
}

void PlayedGame::StartInWorld()
{
    Scenes().LoadNow(Constants::Scenes::GAME_SCENE);
    RunFor(OpeningSeconds);
}

void PlayedGame::PutHeroAt(Checkpoint& checkpoint)
{
    checkpoint.SpawnPlayer(*Level().Player());
}

void PlayedGame::Draw()
{
    PaintInSoftware(Get<Graphics>().Compose(RasterNeed::Prompt), picture);
}

Cost PlayedGame::PlayFrame()
{
    const Cost cost = Cost::Of(
        [this]
        {
            RunFrames();
            Draw();
        });
    // After a frame that overran, the duration is negative and sleep_for returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(FrameTime - cost.Elapsed));
    return cost;
}

Cost PlayedGame::PlayFor(double seconds)
{
    Cost longest;
    // Counts game time, not real time: slow frames make the call last longer but do not reduce
    // their number.
    for (double played = 0; played < seconds; played += FrameTime)
        longest = Cost::Greater(longest, PlayFrame());
    return longest;
}

} // namespace Verdalis
