// What an object implements to hand out its state as a plain record, and to take it back from one.
#pragma once

#include "foundation/quor.hpp"

namespace Quor::Persistence
{

/// `IPersistent<>` marks everything persistent, whatever its record.
template <class State = void>
class IPersistent;

template <>
class IPersistent<void>
{
public:
    virtual ~IPersistent() = default;
};

template <class State>
class IPersistent : public virtual IPersistent<>
{
public:
    virtual State StoreState() = 0;
    virtual void LoadState(const State& state) = 0;
};

template <class State>
class IPersistentManager : public IPersistent<State>
{
public:
    virtual void Preload(const State& state) = 0;
};

} // namespace Quor::Persistence
