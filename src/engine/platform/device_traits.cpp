/*
 * Asks SDL about the window's renderer, its display and the sensors, leaving the default in place
 * wherever there is no answer.
 */
#include "engine/platform/device_traits.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace Vessa
{

DeviceTraits DeviceTraits::Of(SDL_Window& window)
{
    DeviceTraits traits;
    SDL_version version{};
    SDL_GetVersion(&version);
    traits.GraphicsApiVersion = fmt::format("SDL {}.{}.{}", version.major, version.minor, version.patch);

    SDL_RendererInfo info{};
    if (SDL_Renderer* renderer = SDL_GetRenderer(&window); renderer && SDL_GetRendererInfo(renderer, &info) == 0)
    {
        traits.GraphicsDeviceName = info.name;
        // The smaller side counts, so a limit of 16384 by 8192 is given as 8192.
        traits.MaxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
    }

    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(&window), &traits.ScreenDpi, nullptr, nullptr) != 0)
        traits.ScreenDpi = 0;
    traits.HasTouchScreen = SDL_GetNumTouchDevices() > 0;

    // The sensors are started only to be listed. SDL counts these calls, so the matching quit
    // leaves them running for any other user.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
    {
        for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor)
        {
            traits.HasGyroscope |= SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_GYRO;
            traits.HasAccelerometer |= SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL;
        }
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
    return traits;
}

} // namespace Vessa
