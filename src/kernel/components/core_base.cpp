#include "kernel/components/core_base.hpp"

#include "kernel/injection/dependency_resolver.hpp"
#include "kernel/startup/base_engine.hpp"

namespace Quor
{

CoreBase::CoreBase(bool shouldInject) : shouldInject(shouldInject)
{
    const auto engine = Quor::BaseEngine::Instance();
    kernel = engine;
    TakeBusAndLogger(*engine);
}

void CoreBase::Inject()
{
    if (const auto resolver = BaseEngine()->Resolver())
        resolver->Resolve(*this);
}

void CoreBase::CompleteConstruction()
{
    if (std::exchange(isConstructed, true))
        return;
    if (shouldInject)
        Inject();
    OnConstructed();
}

void CoreBase::Describe(Type<CoreBase>& type)
{
    type.Implements<IInjectable>().Implements<ICoreConfigurable>();
}

} // namespace Quor
