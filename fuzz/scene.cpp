// The input is a scene file, which may use all the shipped content. One that loads is also run for a few frames.
#include "fuzz/target.hpp"
#include "tests/system/game_world.hpp"

void Fuzzing::Try(std::string_view input)
{
    auto& world = Lasting<Testing::GameWorld>();
    world.AddFile("scenes/Input.json", input);
    try
    {
        world.Scenes().LoadNow("Input");
        world.RunFrames(3);
        world.LoadObjects("[]");
    }
    catch (const Vessa::ContentException&)
    {
        Require(world.SceneName() != "Input", "a bad file leaves the running scene as it was");
    }
    world.TakeErrors();
}
