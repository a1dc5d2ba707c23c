// The base of the components that each govern one scene of the application's flow.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"
#include "ui/flow/flow_manager.hpp"

namespace Quor
{

class ScreenManager;

class CoreFlowState : public CoreBaseBehaviour
{
public:
    /// What the flow manager registers it under.
    virtual std::string Id() const = 0;

    // For the application to override and call: the flow manager calls none of these.
    virtual void Initialize() {}
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void WireUIFlow(ScreenManager& /*screenManager*/) {}
    virtual void MockState() {}

    static Quor::FlowManager& FlowManager() { return Quor::FlowManager::Instance(); }

    void Transition(const Value& transition) const { FlowManager().Transition(*this, transition); }

    static void Describe(Type<CoreFlowState>& type) { type.Base<CoreBaseBehaviour>(); }
};

} // namespace Quor
