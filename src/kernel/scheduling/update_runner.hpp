// Calls updatables from its own ticks. Only the first failure of each kind of tick is logged.
#pragma once

#include "engine/scene/component.hpp"
#include "kernel/scheduling/updatable.hpp"

#include <limits>

namespace Quor
{

class UpdateRunner : public Component
{
public:
    /// Registering twice changes nothing; one registered during a tick is called from the next one on. An updatable
    /// that is a part of a component names it as its owner, and is dropped with it.
    void Register(std::shared_ptr<IFrameUpdatable> updatable, Ref<const Object> owner = {});
    void Register(std::shared_ptr<IFixedUpdatable> updatable, Ref<const Object> owner = {});
    void Register(std::shared_ptr<ILateUpdatable> updatable, Ref<const Object> owner = {});

    /// Holds at once, also during a tick.
    void Unregister(const IFrameUpdatable& updatable);
    void Unregister(const IFixedUpdatable& updatable);
    void Unregister(const ILateUpdatable& updatable);
    void Unregister(const IUpdatable& updatable);

    void OnTick() override;
    void OnFixedTick() override;
    void OnLateTick() override;

private:
    /// The updatables of one kind of tick.
    template <class Plain, class Dynamic, void (Plain::*Call)(), float (Dynamic::*Interval)() const>
    class Lane
    {
    public:
        void Add(std::shared_ptr<Plain> updatable, Ref<const Object> owner);
        void Remove(const Plain& updatable);
        void Run(const Clock& clock);

    private:
        struct Entry
        {
            std::shared_ptr<Plain> Updatable;
            const Dynamic* AsDynamic = nullptr;
            Ref<const Object> Owner;
            float LastUpdateTime = std::numeric_limits<float>::lowest();
            bool IsRemoved = false;

            bool IsGone() const { return IsRemoved || Owner.IsDangling(); }
        };

        void RunEntry(std::size_t index, const Clock& clock);

        std::vector<Entry> entries;
        bool exceptionCaught = false;
    };

    Lane<IFrameUpdatable, IDynamicFrameUpdatable, &IFrameUpdatable::Update,
         &IDynamicFrameUpdatable::FrameUpdateInterval>
        frameUpdatables;
    Lane<IFixedUpdatable, IDynamicFixedUpdatable, &IFixedUpdatable::FixedUpdate,
         &IDynamicFixedUpdatable::FixedUpdateInterval>
        fixedUpdatables;
    Lane<ILateUpdatable, IDynamicLateUpdatable, &ILateUpdatable::LateUpdate, &IDynamicLateUpdatable::LateUpdateInterval>
        lateUpdatables;
};

} // namespace Quor
