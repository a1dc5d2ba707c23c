// The game's way into the framework. Every scene carries one, by way of the template "Prefabs/Framework".
#pragma once

#include "game/verdalis.hpp"
#include "kernel/startup/core_startup.hpp"

namespace Verdalis
{

class Startup : public CoreStartup
{
public:
    /// Builds the kernel, makes the object "Engine" and keeps the display on.
    void OnCreate() override;

    /// The game's data files are among its packaged resources.
    void Configure(FrameworkConfiguration& configuration) override;
};

} // namespace Verdalis
