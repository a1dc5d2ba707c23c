#include "kernel/startup/engine_statistics.hpp"

#include "engine/scene/world.hpp"

#include <fmt/format.h>

namespace Quor
{

EngineStatistics& EngineStatistics::Current()
{
    return Vessa::World::Current().Get<EngineStatistics>();
}

std::string EngineStatistics::Dump() const
{
    return fmt::format("Injections Count: {}\nInjections time: {}\n", InjectionsCount.load(), InjectionsTime.load());
}

} // namespace Quor
