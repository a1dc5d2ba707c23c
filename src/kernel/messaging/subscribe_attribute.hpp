// On a component's method with no parameter or one: it is subscribed to these topics.
#pragma once

#include "kernel/binding/binding_attributes.hpp"

namespace Quor
{

struct SubscribeAttribute
{
    std::vector<std::string> Names;
    BindStage Stage = BindStage::AtAwake;
};

} // namespace Quor
