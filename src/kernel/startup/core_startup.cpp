#include "kernel/startup/core_startup.hpp"

#include "engine/core/console.hpp"
#include "kernel/startup/base_engine.hpp"

namespace Quor
{

void CoreStartup::OnCreate()
{
    Log::Message("[core-startup]: Starting up framework");
    BuildKernel();
    Log::Message("[core-startup]: Ready to go!");
}

void CoreStartup::OnQuit()
{
    Log::Message("[core-startup] Shutting down framework");
    BaseEngine::Instance()->Shutdown();
}

void CoreStartup::Describe(Type<CoreStartup>& type)
{
    type.Base<StartupSequence>();
}

} // namespace Quor
