// Ties a state of the application's flow to its scene: `flow.Wire<Intro>().WithScene("IntroScene").AsEntryPoint()`.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

struct FlowWiring
{
    bool EntryPoint = false;
    /// The class of the state.
    const TypeInfo* Type = nullptr;
    std::string SceneName;

    FlowWiring& AsEntryPoint();
    FlowWiring& WithState(const TypeInfo& type);
    FlowWiring& WithScene(std::string scene);

    /// Documents where an action leads. Nothing is recorded, since the manager makes no transitions.
    template <class State>
    FlowWiring& WithTransition(const Value& /*action*/)
    {
        return *this;
    }
};

} // namespace Quor
