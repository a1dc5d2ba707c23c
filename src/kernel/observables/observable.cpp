/*
 * Gives observables their text form and enrols each one with the monitor as its construction ends,
 * provided that a world is current, the call is on its main thread and the configuration asks for
 * it.
 */
#include "kernel/observables/observable.hpp"

#include "engine/scene/world.hpp"
#include "kernel/observables/observable_monitor.hpp"
#include "kernel/startup/base_engine.hpp"

namespace Quor
{

std::string ObservableBase::ToString() const
{
    const Instance value = Held();
    return value ? Vessa::ToString(value) : std::string();
}

void ObservableBase::EnterMonitor(const std::source_location& creator)
{
    const World* world = World::TryCurrent();
    // The monitor is fetched from the current world, so without one there is nowhere to enrol.
    if (!world || !world->IsMainThread())
        return;
    const auto kernel = BaseEngine::Instance();
    if (kernel->HasConfiguration() && kernel->Configuration()->Analyzer.MonitorObservables)
        Monitors::ObservableMonitor::Instance().InsertObservable(*this, creator);
}

void ObservableBase::Describe(Type<ObservableBase>& type)
{
    type.Field("NotifyOnDestroyed", &ObservableBase::NotifyOnDestroyed)
        .Property("IsSet", &ObservableBase::IsSet, nullptr);
}

} // namespace Quor
