// The start-up of an application that has a flow: once the kernel is built, its subclass wires the states.
#pragma once

#include "kernel/startup/core_startup.hpp"

namespace Quor
{

class FlowManager;

/// On a class: it starts a flow. It is for tools: the framework does not read it.
struct FlowStartup
{
};

class AppFlowCoreStartup : public CoreStartup
{
public:
    void OnCreate() override;

    static void Describe(Type<AppFlowCoreStartup>& type);

protected:
    virtual void ConfigureFlow(FlowManager& /*flowManager*/) {}
};

} // namespace Quor
