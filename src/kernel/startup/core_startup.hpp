// Builds the kernel when its scene is loaded, before any other component is created. An application derives its own
// start-up from it, which calls this creation hook first and then makes the engine component.
#pragma once

#include "kernel/startup/startup_sequence.hpp"

namespace Quor
{

class CoreStartup : public StartupSequence
{
public:
    void OnCreate() override;
    void OnQuit() final;

    static void Describe(Type<CoreStartup>& type);
};

} // namespace Quor
