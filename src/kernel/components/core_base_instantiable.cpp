/*
 * Reads a service's id from InternalId, which the first call fills from its run-time class's
 * IdAttribute, or with an empty string so that the lookup isn't repeated.
 */
#include "kernel/components/core_base_instantiable.hpp"

namespace Quor
{

std::string CoreBaseInstantiable::Id() const
{
    if (!InternalId)
    {
        const auto* declared = Instance::Of(*this).Type->FindAttribute<IdAttribute>();
        InternalId = declared ? declared->Id : "";
    }
    return *InternalId;
}

void CoreBaseInstantiable::Describe(Type<CoreBaseInstantiable>& type)
{
    type.Base<CoreBase>().Implements<IInstantiable>().Field("InternalId", &CoreBaseInstantiable::InternalId);
}

} // namespace Quor
