// The injector. It fills the members that carry an InjectAttribute: with one shared instance of each plain service,
// and with components that it finds in the scenes or else makes. Whatever fails is logged and leaves the member as it
// was. Any thread may ask for services; other threads get only the components that the main thread has met before.
#pragma once

#include "engine/scene/component.hpp"
#include "kernel/components/core_base.hpp"
#include "kernel/injection/dependency_container.hpp"
#include "kernel/injection/di_monitor.hpp"
#include "kernel/reflection/reflection_cache.hpp"

#include <thread>

namespace Quor
{

class DeferredRelease;
class FrameworkConfiguration;

class DependencyResolver : public CoreBase
{
public:
    static constexpr std::string_view INJECTION_FAILED_FOR_SCENE_OBJECT_MSG =
        "Injection error: Attempted to inject {0}.{1}[{2}] from object {3}, but that object doesn't have a component "
        "of type [{2}]. Injection will be skipped";
    static constexpr std::string_view SCENE_CONTAINER_NAME = "Runtime Resolve Container";

    DependencyResolver(std::shared_ptr<DependencyContainer> container,
                       std::shared_ptr<ReflectionCache> reflectionCache);

    /// The shared services end on the main thread, also when another thread was the last to use their injector.
    ~DependencyResolver() override;

    DIMonitor Monitor;

    void Resolve(IInjectable& injectable);

    /// Makes it the shared instance of its class, unless there is one already.
    template <class T>
    void Preload(const std::shared_ptr<T>& obj)
    {
        Share(SharedInstance::Of(obj));
    }

    /// The shared instance of exactly that class, as a shared_ptr; for a component the first active one, as a Ref.
    /// Either is made when there is none. The container's relations play no part.
    template <class T>
    auto GetResolved()
    {
        if constexpr (std::derived_from<T, Component>)
            return GetResolvedComponent(TypeOf<T>()).template As<T>();
        else
            return GetSharedService(TypeOf<T>()).template As<T>();
    }

    /// Destroys the object under which the injector puts the components that it makes.
    static void ClearResolveContainer();

private:
    /// One member being filled.
    struct Request
    {
        Instance Owner;
        const IClassMember& Member;
        const std::string& ObjectName;
        const FrameworkConfiguration& Configuration;
    };

    void ResolveDependency(const Request& request);
    void ResolveObjectDependency(const Request& request);
    void ResolveArrayDependency(const Request& request) const;
    void ResolveComponent(const Request& request, const TypeInfo& type);
    void ResolveService(const Request& request, const TypeInfo& type);
    void LogInjection(std::string_view what, const Request& request, const TypeInfo& type) const;

    SharedInstance GetSharedService(const TypeInfo& type);
    SharedInstance FindShared(const TypeInfo& type);
    SharedInstance Share(const SharedInstance& service);

    Ref<Component> GetResolvedComponent(const TypeInfo& type);
    Ref<Component> SearchScenes(const TypeInfo& type, const std::string& objectName);
    Ref<Component> Recall(const TypeInfo& type);
    void Remember(const TypeInfo& type, Ref<Component> component);
    Ref<Component> CreateComponent(const TypeInfo& type, std::string objectName);
    SceneObject& GetResolveContainer();

    World& world;
    std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<DeferredRelease> deferredRelease;
    std::shared_ptr<DependencyContainer> container;
    std::shared_ptr<ReflectionCache> reflectionCache;
    Ref<SceneObject> sceneContainer;

    /// Guards the two below. It is never held while something is made, since making may wait for another thread.
    std::mutex mutex;
    std::vector<SharedInstance> resolvedCache;
    /// The component last supplied for each class, so that a large scene is searched once rather than for each member.
    /// On the main thread it serves only while the scenes' search revision of the class says that a search would
    /// still meet it first.
    struct SuppliedComponent
    {
        Ref<Component> Found;
        std::uint64_t Revision = 0;
    };
    std::unordered_map<const TypeInfo*, SuppliedComponent> suppliedComponents;
};

} // namespace Quor
