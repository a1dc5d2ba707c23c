/*
 * Each setter overwrites its field and returns the same wiring, so calls can be chained in any
 * order.
 */
#include "ui/flow/flow_wiring.hpp"

namespace Quor
{

FlowWiring& FlowWiring::AsEntryPoint()
{
    EntryPoint = true;
    return *this;
}

FlowWiring& FlowWiring::WithState(const TypeInfo& type)
{
    Type = &type;
    return *this;
}

FlowWiring& FlowWiring::WithScene(std::string scene)
{
    SceneName = std::move(scene);
    return *this;
}

} // namespace Quor
