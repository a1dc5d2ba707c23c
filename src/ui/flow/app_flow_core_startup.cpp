/*
 * Finishes the base class's start-up before it hands the current world's flow manager to
 * ConfigureFlow.
 */
#include "ui/flow/app_flow_core_startup.hpp"

#include "ui/flow/flow_manager.hpp"

namespace Quor
{

void AppFlowCoreStartup::OnCreate()
{
    CoreStartup::OnCreate();
    ConfigureFlow(FlowManager::Instance());
}

void AppFlowCoreStartup::Describe(Type<AppFlowCoreStartup>& type)
{
    type.Base<CoreStartup>();
}

} // namespace Quor
