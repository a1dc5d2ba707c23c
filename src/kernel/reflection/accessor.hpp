// A component's lazy handle on another component of its object, which is added if nothing else supplies one.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"

namespace Quor::Utils
{

template <class Wanted>
class Accessor
{
public:
    explicit Accessor(Ref<CoreBaseBehaviour> owner, std::function<Ref<Wanted>()> generator = nullptr)
        : Owner(std::move(owner)), Generator(std::move(generator))
    {
    }

    Ref<CoreBaseBehaviour> Owner;
    /// Asked when the owner's object has no such component.
    std::function<Ref<Wanted>()> Generator;

    Ref<Wanted> Value()
    {
        if (!value)
            value = Owner->GetComponent<Wanted>();
        if (!value && Generator)
            value = Generator();
        if (!value)
            value = Owner->GetObject().template AddComponent<Wanted>();
        return value;
    }

    operator Ref<Wanted>() { return Value(); }

private:
    Ref<Wanted> value;
};

} // namespace Quor::Utils
