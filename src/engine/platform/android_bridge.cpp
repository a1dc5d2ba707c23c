/*
 * Keeps the bridge in the current World, where Install puts it and Current finds it; under a world
 * in which none was installed, Current throws instead of returning null.
 */
#include "engine/platform/android_bridge.hpp"

#include "engine/scene/world.hpp"

namespace Vessa
{
namespace
{

struct InstalledBridge
{
    std::shared_ptr<AndroidBridge> Bridge;
};

} // namespace

std::shared_ptr<AndroidBridge> AndroidBridge::Current()
{
    std::shared_ptr<AndroidBridge> bridge = World::Current().Get<InstalledBridge>().Bridge;
    if (!bridge)
        throw PlatformNotSupportedException("The application is not running on Android");
    return bridge;
}

void AndroidBridge::Install(std::shared_ptr<AndroidBridge> bridge)
{
    World::Current().Get<InstalledBridge>().Bridge = std::move(bridge);
}

} // namespace Vessa
