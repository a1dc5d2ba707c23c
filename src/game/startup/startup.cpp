/*
 * Adds the game's engine object and settings to those of CoreStartup, whose version runs first.
 */
#include "game/startup/startup.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "game/startup/engine.hpp"

namespace Verdalis
{

void Startup::OnCreate()
{
    CoreStartup::OnCreate();
    GetWorld().Scenes().CreateObject("Engine").AddComponent<Engine>();
    GetWorld().Get<Input>().SetScreenMaySleep(false);
}

void Startup::Configure(FrameworkConfiguration& configuration)
{
    CoreStartup::Configure(configuration);
    // Follows the base call, so that this source is the one that stands.
    configuration.Serialization.DataSource = DataSource::Resources;
}

} // namespace Verdalis
