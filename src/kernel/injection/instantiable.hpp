// Something that an InstantiationContainer makes by its dotted id. Derive from it virtually.
#pragma once

#include "foundation/quor.hpp"

#include <string>

namespace Quor
{

class IInstantiable
{
public:
    virtual ~IInstantiable() = default;

    virtual std::string Id() const = 0;
};

/// On a class derived from CoreBaseInstantiable: its id, and that of its subclasses that declare none.
struct IdAttribute
{
    std::string Id;
};

} // namespace Quor
