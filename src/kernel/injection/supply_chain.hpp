// What the injector is in the middle of making on this thread, from the outermost need to the innermost. It turns a
// dependency cycle into an InvalidOperationException that names every class of the cycle.
#pragma once

#include "engine/types/type_info.hpp"
#include "foundation/quor.hpp"

namespace Quor::SupplyChain
{

/// Constructs, injects and sets up a new service.
SharedInstance MakeService(const TypeInfo& type);

/// The service of that class which is still being injected, if a component made for it now needs it in turn. That is
/// no harmful cycle: the scene owns the component, so neither keeps the other alive.
SharedInstance FindBehindComponent(const TypeInfo& type);

/// Stands in the chain while a component is made.
class ComponentLink
{
public:
    /// A shared component is found, once it exists, by whatever it needs; only a transient one can need itself forever.
    ComponentLink(const TypeInfo& type, bool isTransient);
    ~ComponentLink();
    ComponentLink(const ComponentLink&) = delete;
    ComponentLink& operator=(const ComponentLink&) = delete;
};

} // namespace Quor::SupplyChain
