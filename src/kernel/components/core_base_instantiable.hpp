// A service with an id, by which an InstantiationContainer makes it: `type.Base<...>().Attribute(IdAttribute{"a.b"})`.
#pragma once

#include "kernel/components/core_base.hpp"
#include "kernel/injection/instantiable.hpp"

namespace Quor
{

class CoreBaseInstantiable : public CoreBase, public virtual IInstantiable
{
public:
    /// Once set, it wins over the class's IdAttribute. The first call of Id sets it if nothing else has.
    mutable std::optional<std::string> InternalId;

    /// Empty for a class without an IdAttribute.
    std::string Id() const override;

    static void Describe(Type<CoreBaseInstantiable>& type);
};

} // namespace Quor
