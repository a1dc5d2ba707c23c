// The skeleton of an application of several scenes, each under a state of its own. It knows which state belongs to
// which scene, and starts with the one that is the entry point. Main thread only.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "kernel/components/core_base.hpp"
#include "ui/flow/flow_scene_manager.hpp"
#include "ui/flow/flow_wiring.hpp"

namespace Quor
{

class CoreFlowState;

class FlowManager : public CoreBase
{
public:
    FlowManager();

    /// That of the current world, made at the first call.
    static FlowManager& Instance();

    FlowSceneManager SceneManager;
    /// By their ids.
    OrderedMap<std::string, Ref<CoreFlowState>> States;
    /// By the class of the state.
    OrderedMap<const TypeInfo*, FlowWiring> Wirings;
    /// The class of the entry point's state once its scene has loaded; null until then.
    const TypeInfo* ActiveState = nullptr;
    /// For the application's own use.
    bool IsConfigured = false;

    /// For a state that is wired already, the first wiring stays in force and the one returned has no effect.
    template <class State>
    FlowWiring& Wire()
    {
        return Wire(TypeOf<State>());
    }

    /// Logs an error for no state, and for an id that is taken.
    void Register(const Ref<CoreFlowState>& state);

    /// Loads the scene of the first entry point, unless its state is the active one.
    void Start();

    /// Changes nothing, and is resolved already.
    IPromise<> SetState(std::string_view /*state*/) const { return Promise<>::Resolved(); }

    /// Only logs the request.
    void Transition(const CoreFlowState& fromState, const Value& throughAction) const;

private:
    FlowWiring& Wire(const TypeInfo& state);

    std::list<FlowWiring> ignoredWirings;
};

} // namespace Quor
