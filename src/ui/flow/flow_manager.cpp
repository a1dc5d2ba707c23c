/*
 * Keeps the table that ties states to scenes, and loads the scene of its entry point. Wiring has
 * to come before Start, which searches the table as it is at that moment. Register fills a
 * separate table of state objects, which neither Start nor Transition reads.
 */
#include "ui/flow/flow_manager.hpp"

#include "engine/scene/world.hpp"
#include "foundation/text/string_utils.hpp"
#include "ui/flow/core_flow_state.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Quor
{
namespace
{

// Holds the manager in a shared_ptr, which weak_from_this in Start depends on.
struct TheFlowManager
{
    std::shared_ptr<FlowManager> Manager = Make<FlowManager>();
};

} // namespace

FlowManager::FlowManager()
{
    SetConfig({"flow-manager", Color::Yellow()});
}

FlowManager& FlowManager::Instance()
{
    return *World::Current().Get<TheFlowManager>().Manager;
}

FlowWiring& FlowManager::Wire(const TypeInfo& state)
{
    // Wiring a state again gives a spare entry, so the calls chained onto it cannot alter the
    // first one. The spares are in a list because its references stay valid as it grows.
    FlowWiring& wiring = Wirings.Contains(&state) ? ignoredWirings.emplace_back() : Wirings[&state];
    return wiring.WithState(state);
}

void FlowManager::Register(const Ref<CoreFlowState>& state)
{
    using Utils::StringUtils::Tag;
    if (!state)
        Vessa::Log::Error(Tag("Cannot register null state", *this));
    else if (!States.TryAdd(state->Id(), state))
    {
        Vessa::Log::Error(Tag(
            fmt::format("State {} already registered. Make sure each state has an unique name", state->Id()), *this));
    }
}

void FlowManager::Start()
{
    const auto entry = std::ranges::find_if(Wirings, [](const auto& wired) { return wired.second.EntryPoint; });
    if (entry == Wirings.end())
    {
        Vessa::Log::Error("No entry point defined. Use .AsEntryPoint on only one state");
        return;
    }
    const FlowWiring& wiring = entry->second;
    if (ActiveState == wiring.Type)
        return;

    Vessa::Log::Message(fmt::format("Starting with scene '{}'", wiring.SceneName));
    // ActiveState changes only when the load succeeds, so after a failed one Start can be called
    // again.
    SceneManager.LoadScene(wiring.SceneName)
        .OwnedBy(weak_from_this())
        .Then([this, state = wiring.Type] { ActiveState = state; })
        .Catch(Vessa::Log::Exception);
}

void FlowManager::Transition(const CoreFlowState& fromState, const Value& throughAction) const
{
    const TypeInfo& state = fromState.GetType();
    if (Wirings.Contains(&state))
    {
        Vessa::Log::Message(
            fmt::format("Will transition from state {} on action {}", state.Name(), throughAction.ToString()));
    }
    else
        Vessa::Log::Error("Could not find state " + state.Name());
}

} // namespace Quor
