// What an object implements to be ticked by an UpdateRunner without being a component. A class that is held in a
// member with UpdatableAttribute names these interfaces in its table: `type.Implements<IFrameUpdatable>()`.
#pragma once

#include "foundation/quor.hpp"

namespace Quor
{

struct IFrameUpdatable
{
    virtual ~IFrameUpdatable() = default;
    virtual void Update() = 0;
};

struct IFixedUpdatable
{
    virtual ~IFixedUpdatable() = default;
    virtual void FixedUpdate() = 0;
};

struct ILateUpdatable
{
    virtual ~ILateUpdatable() = default;
    virtual void LateUpdate() = 0;
};

struct IUpdatable : virtual IFrameUpdatable, virtual IFixedUpdatable, virtual ILateUpdatable
{
    static void Describe(Type<IUpdatable>& type);
};

// The dynamic kinds are called only when more than their interval, in seconds of game time, has passed.

struct IDynamicFrameUpdatable : virtual IFrameUpdatable
{
    virtual float FrameUpdateInterval() const = 0;

    static void Describe(Type<IDynamicFrameUpdatable>& type);
};

struct IDynamicFixedUpdatable : virtual IFixedUpdatable
{
    virtual float FixedUpdateInterval() const = 0;

    static void Describe(Type<IDynamicFixedUpdatable>& type);
};

struct IDynamicLateUpdatable : virtual ILateUpdatable
{
    virtual float LateUpdateInterval() const = 0;

    static void Describe(Type<IDynamicLateUpdatable>& type);
};

} // namespace Quor
