/*
 * Hands out the one configuration that the current world shares among its managers.
 */
#include "ui/screens/screen_manager_configuration.hpp"

#include "engine/scene/world.hpp"

namespace Quor
{

std::shared_ptr<ScreenManagerConfiguration> ScreenManagerConfiguration::Default()
{
    return World::Current().GetShared<ScreenManagerConfiguration>();
}

} // namespace Quor
