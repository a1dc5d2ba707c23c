// The shipped game at 1280x720, for benchmarks that move the hero about and time single frames.
#pragma once

#include "engine/graphics/bitmap.hpp"
#include "game/verdalis.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "tests/system/game_world.hpp"

namespace Verdalis
{

/// In seconds.
struct Cost
{
    double Elapsed = 0;
    /// Of this thread: it leaves out waiting, be it for the background threads or for a busy machine.
    double Processor = 0;

    static Cost Of(const std::function<void()>& work);
    static Cost Greater(Cost one, Cost other);
};

class PlayedGame : public Testing::GameWorld
{
public:
    PlayedGame();

    /// Loads the game scene, and runs until its opening fade is over.
    void StartInWorld();

    LevelManager& Level() { return *LevelManager::Instance(*this); }
    std::vector<Ref<Room>> Rooms() { return Scenes().FindComponents<Room>(); }
    void PutHeroAt(Checkpoint& checkpoint);

    /// Draws the world as a window without a graphics card does.
    void Draw();

    /// Updates and draws one frame, then sleeps for the rest of it, in which the background threads go on.
    Cost PlayFrame();

    /// The cost of the longest of those frames.
    Cost PlayFor(double seconds);

private:
    Bitmap picture;
};

} // namespace Verdalis
