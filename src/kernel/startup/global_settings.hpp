// Switches for tools, one set for each application: `world.Get<GlobalSettings>()`.
#pragma once

namespace Quor
{

struct GlobalSettings
{
    bool ProfileInjects = false;
};

} // namespace Quor
