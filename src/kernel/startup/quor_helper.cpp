/*
 * Loads the packaged framework configuration, checks the ranges of three numbers and hands the
 * caller a copy of its own. A number out of range travels as a ContentException to the handler
 * here, which logs it and returns the same null as for a missing asset, so a caller needs only one
 * fallback.
 */
#include "kernel/startup/quor_helper.hpp"

#include "engine/engine.hpp"
#include "engine/storage/resources.hpp"

#include <fmt/format.h>

#include <limits>

namespace Quor::Utils::QuorHelper
{
namespace
{

// Both ends are accepted. With the port's maximum of 65535, the values 0 and 65535 pass, while -1
// and 65536 throw.
void CheckRange(std::string_view field, int value, int maximum = std::numeric_limits<int>::max())
{
    if (value < 0 || value > maximum)
    {
        throw ContentException(
            fmt::format("{}: {} is {}, outside 0 to {}", FRAMEWORK_CONFIGURATION_PATH, field, value, maximum));
    }
}

} // namespace

std::shared_ptr<FrameworkConfiguration> GetFrameworkConfiguration()
{
    // Only a ContentException becomes null; an exception of another type passes through to the
    // caller.
    try
    {
        const auto packaged =
            World::Current().GetResources().Load<FrameworkConfiguration>(FRAMEWORK_CONFIGURATION_PATH);
        if (!packaged)
            return nullptr;
        CheckRange("Networking.Timeout", packaged->Networking.Timeout);
        CheckRange("Commands.DefaultCacheSize", packaged->Commands.DefaultCacheSize);
        CheckRange("WebServer.ListeningPort", packaged->WebServer.ListeningPort,
                   std::numeric_limits<std::uint16_t>::max());

        // The providers' settings are pointers: a copy needs its own, or one start-up's changes would reach the next.
        auto copy = std::make_shared<FrameworkConfiguration>(*packaged);
        copy->Settings = {};
        return copy;
    }
    catch (const ContentException& failure)
    {
        Log::Error(
            fmt::format("[core-startup]: The configuration is malformed, so the defaults apply. {}", failure.what()));
        return nullptr;
    }
}

} // namespace Quor::Utils::QuorHelper
