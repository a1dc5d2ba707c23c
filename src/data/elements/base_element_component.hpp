// A small, plain piece of behaviour that a BaseElement carries and ticks. A class that is to be added by its id must be
// registered, and have a constructor without arguments besides the one that takes its element.
#pragma once

#include "data/elements/element_contracts.hpp"
#include "data/elements/persistent.hpp"
#include "kernel/injection/instantiable.hpp"
#include "kernel/scheduling/updatable.hpp"

namespace Quor
{

class BaseElementComponent : public IUpdatable, public virtual IInstantiable
{
public:
    void Update() override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}

    /// Called when it is removed from its element, but not when the element itself ends.
    virtual void OnDestroy() {}

    static void Describe(Type<BaseElementComponent>& type)
    {
        type.Implements<IUpdatable>().Implements<IInstantiable>();
    }
};

template <class Element>
class BaseElementComponentOf : public BaseElementComponent
{
public:
    BaseElementComponentOf() = default;
    explicit BaseElementComponentOf(Ref<Element> controller) : Controller(std::move(controller)) {}

    /// The element that owns it.
    Ref<Element> Controller;

    /// Enters each subclass's constructor from the element into its table.
    template <class Subclass>
    static void DescribeSubclass(Type<Subclass>& type)
    {
        if constexpr (std::is_constructible_v<Subclass, Ref<Element>>)
            type.template Constructor<Ref<Element>>();
    }
};

template <class Element>
class PersistentBaseElementComponent : public BaseElementComponentOf<Element>,
                                       public Persistence::IPersistent<Persistence::BaseElementComponentContract>
{
public:
    using BaseElementComponentOf<Element>::BaseElementComponentOf;

    static void Describe(Type<PersistentBaseElementComponent>& type)
    {
        type.template Base<BaseElementComponentOf<Element>>()
            .template Implements<Persistence::IPersistent<Persistence::BaseElementComponentContract>>();
    }
};

} // namespace Quor
