// Decides when each component's hooks run, and holds what is destroyed until nothing can still be using it.
#pragma once

#include "engine/scene/component.hpp"

#include <span>

namespace Vessa
{

class Lifecycle
{
public:
    /// Marks a stretch in which hooks run, and in which scenes must therefore stay where they are.
    class Busy
    {
    public:
        explicit Busy(Lifecycle& lifecycle) : lifecycle(lifecycle) { ++lifecycle.busyDepth; }
        ~Busy() { --lifecycle.busyDepth; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Lifecycle& lifecycle;
    };

    bool IsBusy() const { return busyDepth > 0; }

    /// Runs whichever of OnCreate, OnActivate and OnDeactivate the component's state now calls for.
    void Refresh(Component& component);

    /// The same for whole trees, after an active flag, a parent or a scene has changed.
    void Refresh(std::span<const Ref<SceneObject>> trees);
    void Refresh(SceneObject& tree);

    void RunBegins();
    void RunTicks(Tick tick);
    void RunQuitHooks(std::vector<Ref<Component>> components);

    void DestroyLater(Object& object) { doomed.emplace_back(object); }
    void DestroyNow(std::span<const Ref<SceneObject>> trees);
    void DestroyNow(Component& component);
    void DestroyDoomed();

    /// Only where no hook and no routine is running.
    void FreeDestroyed();

private:
    /// Holds null where a component has left, so that no change disturbs a walk.
    struct TickList
    {
        std::vector<Component*> Components;
        std::size_t Gaps = 0;
        int HighestOrder = 0;
        bool IsSorted = true;
    };

    static bool RunsBefore(const Component& left, const Component& right);
    static void SortByOrder(std::vector<Ref<Component>>& components);
    static void UpdateActivity(SceneObject& object, std::vector<Ref<Component>>& affected);

    void Call(Component& component, void (Component::*hook)());
    void SetRunning(Component& component, bool running);
    void JoinTicks(Component& component);
    void LeaveTicks(Component& component);
    void Tidy(Tick tick);
    void TearDown(Component& component);
    void Bury(SceneObject& tree);

    std::array<TickList, 3> ticks;
    std::vector<Ref<Component>> beginning;
    std::vector<Ref<Object>> doomed;
    SiblingList deadObjects;
    std::vector<std::shared_ptr<Component>> deadComponents;
    int busyDepth = 0;
};

} // namespace Vessa
