// The base of everything that can be put on a scene object. The world calls its hooks on the main thread; an
// exception from a hook is logged and the frame goes on. The constructor must not touch the object or the world.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/scene_object.hpp"

#include <array>

namespace Vessa
{

class Clock;
class Collider2D;

/// On a component class: lower orders get each hook first. The default is 0; equal orders go in the order of their
/// activation.
struct ExecutionOrder
{
    int Order = 0;
};

/// The hooks that repeat.
enum class Tick
{
    Fixed,
    Frame,
    Late,
};

class Component : public Object
{
public:
    /// Once, when its object is first active; also when the component is not enabled.
    virtual void OnCreate() {}
    /// Each time it becomes active and enabled, and each time that ends (destruction included).
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Once, before its first frame.
    virtual void OnBegin() {}
    virtual void OnFixedTick() {}
    virtual void OnTick() {}
    virtual void OnLateTick() {}
    /// Another object's collider has begun, or ceased, to overlap one of this object's.
    virtual void OnContactEnter(Collider2D& /*other*/) {}
    virtual void OnContactExit(Collider2D& /*other*/) {}
    /// When the application quits, before anything is torn down.
    virtual void OnQuit() {}
    /// Before it is destroyed, if it was ever created. Whatever is destroyed together with it is still alive.
    virtual void OnTeardown() {}

    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }
    World& GetWorld() const { return object->GetWorld(); }
    const Clock& GetClock() const;
    const TypeInfo& GetType() const { return *type; }

    /// The name of its object.
    const std::string& Name() const override { return object->Name(); }
    bool CompareTag(std::string_view tag) const { return object->Tag() == tag; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && object->ActiveInHierarchy() && IsAlive(); }
    bool IsCreated() const { return stage != Stage::Constructed; }
    bool HasBegun() const { return begun; }

    template <class T>
    Ref<T> GetComponent() const
    {
        return object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const
    {
        return object->GetComponentInChildren<T>(include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const
    {
        return object->GetComponentsInChildren<T>(include);
    }
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return object->GetComponentInParent<T>();
    }

    /// Runs it at once up to its first wait. It stops when the object is deactivated or the component destroyed. On an
    /// inactive object nothing starts: an error is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls a method of the class's table after that much game time, whether or not the object is still active.
    void CallLater(std::string_view method, double seconds);
    void CancelCalls(std::string_view method);

    /// Removes the component from its object, at the end of the frame or at once.
    void Destroy();
    void DestroyImmediate();

    static void Describe(Type<Component>& type);

    /// Notes which ticks the class overrides, so that the world spends nothing on the others.
    template <class T>
    static void DescribeSubclass(Type<T>& type)
    {
        using Inherited = void (Component::*)();
        constexpr bool skipsFixed = requires
        {
            requires std::same_as<decltype(&T::OnFixedTick), Inherited>;
        };
        constexpr bool skipsFrame = requires
        {
            requires std::same_as<decltype(&T::OnTick), Inherited>;
        };
        constexpr bool skipsLate = requires
        {
            requires std::same_as<decltype(&T::OnLateTick), Inherited>;
        };
        type.Attribute(WantedTicks{!skipsFixed, !skipsFrame, !skipsLate});
    }

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend struct RoutineRun;

    struct WantedTicks
    {
        bool Fixed;
        bool Frame;
        bool Late;
    };

    enum class Stage : std::uint8_t
    {
        Constructed,
        Creating,
        Created,
        TornDown,
    };

    void RefuseIfTransform() const;

    SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    int executionOrder = 0;
    std::uint32_t routineEpoch = 0;
    /// Its place in the list of each Tick, or -1.
    std::array<int, 3> tickSlots{-1, -1, -1};
    Stage stage = Stage::Constructed;
    bool enabled = true;
    bool running = false;
    bool begun = false;
};

template <class T>
Ref<T> SceneObject::GetComponent() const
{
    for (const auto& component : components)
    {
        if (dynamic_cast<T*>(component.get()))
            return Ref<Component>(*component).template As<T>();
    }
    return nullptr;
}

} // namespace Vessa
