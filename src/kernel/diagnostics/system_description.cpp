#include "kernel/diagnostics/system_description.hpp"

#include "engine/platform/device_traits.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/types/type.hpp"

#include <fmt/core.h>

namespace Quor
{
namespace
{

struct PlatformNames
{
    const char* DeviceType;
    const char* Platform;
};

PlatformNames NamesOf(PlatformKind platform)
{
    switch (platform)
    {
    case PlatformKind::Desktop:
        return {"Desktop", "Desktop"};
    case PlatformKind::Android:
        return {"Handheld", "Android"};
    case PlatformKind::WebBrowser:
        return {"Unknown", "WebBrowser"};
    case PlatformKind::Editor:
        return {"Desktop", "Editor"};
    }
    return {"Unknown", "Unknown"};
}

} // namespace

std::string DescribeSystem(World& world)
{
    const DeviceTraits& device = world.Get<DeviceTraits>();
    const PlatformNames names = NamesOf(world.Options().Platform);

    // The engine draws flat pictures without shaders, and its renderers do not say how much memory they have.
    const std::pair<const char*, Value> lines[] = {
        {"System info", SystemInfo::DeviceModel()},
        {"Type", names.DeviceType},
        {"OS version", SystemInfo::OperatingSystem()},
        {"System memory size", SystemInfo::SystemMemoryMegabytes()},
        {"Graphic device name", fmt::format("{} (version {})", device.GraphicsDeviceName, device.GraphicsApiVersion)},
        {"Graphic memory size", 0},
        {"Graphic max texSize", device.MaxTextureSize},
        {"Graphic shader level", 0},
        {"Support compute shader", false},
        {"Support gyro", device.HasGyroscope},
        {"Support accelerometer", device.HasAccelerometer},
        {"Processor count", SystemInfo::ProcessorCount()},
        {"Processor type", SystemInfo::ProcessorType()},
        {"Support 3d texture", false},
        {"Support shadow", false},
        {"Platform", names.Platform},
        {"Screen size", fmt::format("{} x {}", world.ScreenSize().x, world.ScreenSize().y)},
        {"Screen pixel density dpi", device.ScreenDpi},
        {"Input:touch support", device.HasTouchScreen},
        {"Input:multi touch enabled", device.HasTouchScreen},
    };

    std::string text = "\n\nh3. SYSTEM INFO\n";
    for (const auto& [label, value] : lines)
        text += fmt::format("\n{}: *{}*", label, value.ToString());
    return text;
}

} // namespace Quor
