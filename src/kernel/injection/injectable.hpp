// Marks the objects whose declared members the injector fills.
#pragma once

#include "foundation/quor.hpp"

namespace Quor
{

class IInjectable
{
public:
    virtual ~IInjectable() = default;
};

} // namespace Quor
