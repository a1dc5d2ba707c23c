// A component of which each world has one, found or made at first use and kept across scene loads. Main thread only.
#pragma once

#include "engine/scene/world.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

/// What a world knows about one kind of singleton.
class SingletonSlot
{
public:
    Ref<Component> FindOrCreate(World& world, const TypeInfo& type);
    void ShutDown() { isShuttingDown = true; }

private:
    Ref<Component> instance;
    bool isShuttingDown = false;
};

/// T is the deriving class. One that overrides OnQuit or OnTeardown calls these.
template <class T>
class Singleton : public Component
{
public:
    /// Once any T has quit or been destroyed, this warns and is empty, so that shutting down makes no new one.
    static Ref<T> Instance(World& world = World::Current())
    {
        return world.Get<Slot>().FindOrCreate(world, TypeOf<T>()).template As<T>();
    }

    void OnQuit() override { GetWorld().template Get<Slot>().ShutDown(); }
    void OnTeardown() override { GetWorld().template Get<Slot>().ShutDown(); }

private:
    struct Slot : SingletonSlot
    {
    };
};

} // namespace Quor
