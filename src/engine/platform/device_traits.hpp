// What the screen and the sensors of the device can do: `world.Get<DeviceTraits>()`. A window fills it in as it opens;
// until then it describes a world that is drawn in software and has no sensors. Main thread only.
#pragma once

#include <string>

struct SDL_Window;

namespace Vessa
{

struct DeviceTraits
{
    std::string GraphicsDeviceName = "software";
    std::string GraphicsApiVersion = "none";
    /// In pixels along one side; 0 when only memory limits it.
    int MaxTextureSize = 0;
    /// Dots per inch; 0 when the screen does not say.
    float ScreenDpi = 0;
    bool HasGyroscope = false;
    bool HasAccelerometer = false;
    bool HasTouchScreen = false;

    /// Asks the device that shows this window.
    static DeviceTraits Of(SDL_Window& window);
};

} // namespace Vessa
