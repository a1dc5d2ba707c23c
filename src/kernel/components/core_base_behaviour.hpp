// The base of the framework's and the game's scene components. When it is created it takes the kernel's services, is
// injected and has its declarations bound; a subclass that overrides a hook calls this class's hook first.
// In a subclass, members such as Publisher and RectTransform hide the classes of those names: write Quor::Publisher.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "foundation/promises/promise.hpp"
#include "kernel/binding/binding_attributes.hpp"
#include "kernel/commands/generic_action_command.hpp"
#include "kernel/components/kernel_client.hpp"
#include "kernel/pooling/pooling_manager.hpp"
#include "kernel/scheduling/smart_scheduler.hpp"

namespace Vessa
{
class Collider;
class RectTransform;
class Renderer;
} // namespace Vessa

namespace Quor
{

class UpdateRunner;

class CoreBaseBehaviour : public Component, public KernelClient
{
public:
    using OptionalText = std::optional<std::string>;

    /// The one-time set-up, which the creation hook runs unless it has been run before.
    void InternalInitialize();

    /// Called on a component made by CreateWithComponent, once its object is in place.
    virtual void OnInitialize() {}

    void OnCreate() override;
    /// May be called again by hand, and then binds the start stage again.
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnTeardown() override;

    // The kernel.

    /// Null when the kernel was not initialised as this component was created.
    const std::shared_ptr<SmartScheduler>& Scheduler() const { return scheduler; }

    void Log(const Value& message, std::string_view tag = {}) const { WriteLog(message, tag); }

    /// The key's text in the current language; the default when there is none, or no localization service.
    static std::string T(const std::string& key, const std::string& defaultValue);

    static void DontDestroyOnLoad(SceneObject& object);

    /// Takes a function of none to six Values, with or without a result. The command ends with this component. Unless
    /// it runs on the main thread it must keep away from the scene. Without an engine component, an error is logged.
    template <class Function>
    void RegisterCommand(std::string id, Function action, OptionalText category = {}, OptionalText description = {},
                         bool runsOnMainThread = false)
    {
        GenericActionCommand command;
        command.SetDelegate(std::move(action));
        Register(command, std::move(id), std::move(category), std::move(description), runsOnMainThread);
    }

    /// The first argument names the object to act on. A function that returns a promise answers with its value.
    template <class Function>
    void RegisterObjectCommand(std::string id, Function action, OptionalText category = {},
                               OptionalText description = {}, bool runsOnMainThread = false)
    {
        static_assert(!std::invocable<Function&>, "An object command takes at least the object");
        using Answer = typename decltype(GenericActionCommand::ResultOf<Function>())::type;
        GenericActionCommand command;
        command.SetDelegate(std::move(action));
        command.IsClass = true;
        command.ReturnsPromisedObject = std::derived_from<Answer, IPromise<Value>>;
        Register(command, std::move(id), std::move(category), std::move(description), runsOnMainThread);
    }

    // Waits. Each is a routine of this component: when that stops, the action never runs and the promise never settles.

    /// The handle is empty, and nothing starts, unless the component is active and enabled.
    RoutineHandle Invoke(std::function<void()> action, float time, bool realtime = false);

    /// Seconds of game time.
    Promise<> WaitFor(float time);
    Promise<> WaitFor(Wait instruction);
    Promise<> WaitForNextFrame();

    /// Asks at once, and then every frame. Rejects with PromiseCancelledException once the predicate's owner is gone.
    Promise<> WaitFor(Ref<const Object> owner, std::function<bool()> predicate);
    Promise<> WaitFor(std::function<bool()> predicate) { return WaitFor(this, std::move(predicate)); }

    // Lookups. Those below this component's object see inactive objects too.

    /// Each segment of the "/" path is searched for anywhere below the one before. A missing one is logged.
    Ref<Component> GetSubComponentAtPath(const TypeInfo& componentType, std::string_view componentPath) const;
    template <class Wanted>
    Ref<Wanted> GetSubComponentAtPath(std::string_view componentPath) const
    {
        return GetSubComponentAtPath(TypeOf<Wanted>(), componentPath).template As<Wanted>();
    }

    /// The first on an object of that name, ignoring case: this one, or one at any depth below it.
    template <class Wanted>
    Ref<Wanted> GetSubComponent(std::string_view componentName, bool /*deepSearch*/ = false) const
    {
        return GetSubComponent(TypeOf<Wanted>(), componentName).template As<Wanted>();
    }

    template <class Wanted>
    Ref<Wanted> GetSubComponentCached(std::string_view label, bool /*deepSearch*/ = false)
    {
        return GetSubComponentCached(TypeOf<Wanted>(), label).template As<Wanted>();
    }

    /// On this object, unless GetSubComponentCached has found one of that class before.
    template <class Wanted>
    Ref<Wanted> GetComponentCached()
    {
        return GetComponentCached(TypeOf<Wanted>()).template As<Wanted>();
    }

    /// On the active object of that name, in any scene. With `verbose`, a missing object is logged.
    template <class Wanted, std::same_as<bool> Flag = bool>
    static Ref<Wanted> FindComponent(std::string_view componentName, Flag verbose = true)
    {
        return FindComponent(TypeOf<Wanted>(), componentName, std::nullopt, verbose).template As<Wanted>();
    }

    /// On the object of that name in one scene, active or not.
    template <class Wanted>
    static Ref<Wanted> FindComponent(std::string_view componentName, std::string_view sceneName, bool verbose = true)
    {
        return FindComponent(TypeOf<Wanted>(), componentName, sceneName, verbose).template As<Wanted>();
    }

    // New objects. The component is created first; then its object goes to its parent's origin, and OnInitialize runs.

    Ref<Component> CreateWithComponent(std::string componentName, const TypeInfo& ofType) const;
    template <class Wanted>
    Ref<Wanted> CreateWithComponent(std::string componentName) const
    {
        return CreateWithComponent(std::move(componentName), TypeOf<Wanted>()).template As<Wanted>();
    }

    template <std::derived_from<CoreBaseBehaviour> Wanted>
    static Ref<Wanted> CreateWithComponent(SceneObject* parent, std::string name)
    {
        return CreateUnder(parent, std::move(name), TypeOf<Wanted>()).template As<Wanted>();
    }

    // Named states of this component.

    void SetState(const std::string& stateKey, Value state) { stateContainer.Set(stateKey, std::move(state)); }

    /// A state that is none reads as an empty State. Throws InvalidCastException for one of another type.
    template <class State>
    State GetState(const std::string& stateKey, std::type_identity_t<State> defaultValue = {}) const
    {
        const Value* state = stateContainer.Find(stateKey);
        if (!state)
            return defaultValue;
        return state->IsNull() ? State{} : state->As<State>();
    }
    Value GetState(const std::string& stateKey, Value defaultValue = {}) const;

    // Showing and hiding the object of a component, which may be absent. `recursive` also switches all below it.

    static void Display(const Ref<const Component>& component, bool recursive = false);
    static void Hide(const Ref<const Component>& component, bool recursive = false);
    static bool IsVisible(const Ref<const Component>& component);

    // This object and those below it.

    void SetLayer(int layerNo, bool setChildrenToo = true);

    /// Collected at the first call, one from each object at most, and never again.
    const std::vector<Ref<Renderer>>& Renderers();
    const std::vector<Ref<Collider>>& Colliders();

    void DisableColliders();
    void EnableColliders();
    void SetCollidersTriggerStatus(bool isTrigger);

    /// Whether the box holds this object's position in the main camera's viewport; false without a camera.
    bool IsWithinBounds(const Bounds& bounds) const;

    /// Empty when the object has a plain transform.
    Ref<Vessa::RectTransform> RectTransform() const;

    // The operations of the kernel's PoolingManager. They throw InvalidOperationException without a kernel.

    template <class Member = Pooling::PooledObject, class... Placement>
    Ref<Member> InstantiatePooled(const std::string& prefabPath, Placement&&... placement) const
    {
        return Pools().InstantiatePooled<Member>(prefabPath, std::forward<Placement>(placement)...);
    }

    template <std::derived_from<Component> Member>
    Ref<Member> InstantiatePooled(const Member& original, SceneObject* parent = nullptr,
                                  bool worldPositionStays = false) const
    {
        return Pools().InstantiatePooled<Member>(original, parent, worldPositionStays);
    }

    template <class Member = Pooling::PooledObject, class... Placement>
    Ref<Member> InstantiatePooledCopy(const SceneObject& original, Placement&&... placement) const
    {
        return Pools().InstantiatePooledCopy<Member>(original, std::forward<Placement>(placement)...);
    }

    static void Describe(Type<CoreBaseBehaviour>& type);

protected:
    /// Takes the kernel's services again and has the declared members filled again.
    void Inject();

    /// From the first call on, every task of this component is paused while it is inactive.
    SmartScheduler::Task ScheduleBehaviourTask(std::function<void()> action, float timeInterval,
                                               std::function<bool()> endCondition = {});

    static void SetActive(const Ref<const Component>& target, bool display, bool setChildrenToo = false);

    [[deprecated("This method is superseded by the Display() and Hide() methods")]] static void
    SetObjectActive(bool display, const Ref<const Transform>& target, bool setChildrenToo = false);

    /// Runs the members that carry an UpdatableAttribute; empty when there are none.
    Ref<Quor::UpdateRunner> UpdateRunner;

private:
    /// An entry of the lookup cache remembers its class, which its Ref cannot tell once the component is gone.
    struct CachedElement
    {
        Ref<Component> Element;
        const TypeInfo* Class = nullptr;
    };

    bool CheckKernel(const Quor::BaseEngine* engine, std::string_view hook) const;
    void Trace(const Quor::BaseEngine& engine, std::string_view hook) const;
    void TakeServicesAndInject(const Quor::BaseEngine& engine);
    void Register(GenericActionCommand& command, std::string id, OptionalText category, OptionalText description,
                  bool runsOnMainThread) const;
    Pooling::PoolingManager& Pools() const;

    Ref<Component> GetSubComponent(const TypeInfo& type, std::string_view componentName) const;
    Ref<Component> GetSubComponentCached(const TypeInfo& type, std::string_view label);
    Ref<Component> GetComponentCached(const TypeInfo& type);
    static Ref<Component> FindComponent(const TypeInfo& type, std::string_view componentName,
                                        std::optional<std::string_view> sceneName, bool verbose);
    static Ref<Component> CreateUnder(SceneObject* parent, std::string name, const TypeInfo& type);
    std::vector<Ref<Collider>> LiveColliders();

    std::shared_ptr<SmartScheduler> scheduler;
    std::shared_ptr<Pooling::PoolingManager> poolingManager;
    OrderedMap<std::string, CachedElement> elements;
    OrderedMap<std::string, Value> stateContainer;
    std::optional<std::vector<Ref<Renderer>>> renderers;
    std::optional<std::vector<Ref<Collider>>> colliders;
    bool hasScheduledATask = false;
    bool internalInitialize = false;
};

} // namespace Quor
