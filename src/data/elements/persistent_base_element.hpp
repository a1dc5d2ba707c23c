// An element that can put its identity, name, pose and components into a record, and restore itself from one.
#pragma once

#include "data/elements/base_element.hpp"

namespace Quor
{

template <std::derived_from<Persistence::BaseElementPersistenceContract> State>
class PersistentBaseElement : public BaseElement, public Persistence::IPersistent<State>
{
public:
    void LoadState(const State& state) override { LoadState(state, true); }
    virtual void LoadState(const State& state, bool setTransform) { LoadBaseState(state, setTransform); }
    State StoreState() override { return StoreState(true); }

    virtual State StoreStateWithComponents()
    {
        State state = StoreState(true);
        state.Components = StoreComponents();
        return state;
    }

    /// An entry without a component of its id is passed over, and a component without an entry keeps its state.
    virtual void LoadStateWithComponents(const State& state, bool setTransform)
    {
        LoadBaseState(state, setTransform);
        if (state.Components)
            LoadComponents(*state.Components);
    }

    State StoreState(bool storeTransform) const
    {
        State state{};
        StoreInto(state, storeTransform);
        return state;
    }

    /// A record whose GUID cannot be read gives the element the empty one.
    void LoadBaseState(const State& state, bool setTransform = true) { LoadFrom(state, setTransform); }

    static void Describe(Type<PersistentBaseElement>& type)
    {
        type.template Base<BaseElement>().template Implements<Persistence::IPersistent<State>>();
    }
};

} // namespace Quor
