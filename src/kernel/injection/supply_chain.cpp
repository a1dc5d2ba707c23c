/*
 * Keeps one stack per thread, with a link for each service or component being made, pushed before
 * the work and popped on success and failure alike. A service or a transient component whose class
 * is already on the stack is refused. FindBehindComponent reads the same stack to hand out a
 * service that is not finished yet.
 */
#include "kernel/injection/supply_chain.hpp"

#include "engine/core/exceptions.hpp"
#include "kernel/components/core_base.hpp"

#include <algorithm>

namespace Quor::SupplyChain
{
namespace
{

struct Link
{
    const TypeInfo* Type = nullptr;
    bool IsComponent = false;
    /// Set once a service's constructor has run.
    SharedInstance Service;
};

thread_local std::vector<Link> chain;

void RefuseCycle(const TypeInfo& type)
{
    auto link = std::ranges::find(chain, &type, &Link::Type);
    if (link == chain.end())
        return;
    // With A, B and C on the stack, a need for B gives "B -> C -> B".
    std::string cycle;
    for (; link != chain.end(); ++link)
        cycle += link->Type->Name() + " -> ";
    throw InvalidOperationException("Dependency cycle: " + cycle + type.Name());
}

} // namespace

SharedInstance MakeService(const TypeInfo& type)
{
    RefuseCycle(type);
    chain.push_back({.Type = &type});
    try
    {
        SharedInstance service = type.Create();
        // Recorded before CompleteConstruction, so that a component made from there on can be
        // given this service. Nested links are popped by now, so back() is this one.
        chain.back().Service = service;
        if (auto* base = service.Get().As<CoreBase>())
            base->CompleteConstruction();
        chain.pop_back();
        return service;
    }
    catch (...)
    {
        chain.pop_back();
        throw;
    }
}

SharedInstance FindBehindComponent(const TypeInfo& type)
{
    const auto link = std::ranges::find(chain, &type, &Link::Type);
    // A class that is not on the stack leaves an empty range, and so an empty result.
    return std::ranges::any_of(link, chain.end(), &Link::IsComponent) ? link->Service : SharedInstance{};
}

ComponentLink::ComponentLink(const TypeInfo& type, bool isTransient)
{
    if (isTransient)
        RefuseCycle(type);
    chain.push_back({.Type = &type, .IsComponent = true});
}

ComponentLink::~ComponentLink()
{
    chain.pop_back();
}

} // namespace Quor::SupplyChain
