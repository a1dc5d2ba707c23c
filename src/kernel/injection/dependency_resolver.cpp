/*
 * Fills the injectable members of an object with scene components, services or lists of
 * components. Resolve takes the members in turn; a single one is mapped through the container to a
 * class, which decides between the component and the service route, while a list is collected
 * directly by its element type. One mutex guards two tables: resolvedCache holds the shared
 * services, and suppliedComponents the last component supplied for a type. Searching scenes and
 * making components is left to the main thread, so other threads get services and remembered
 * components.
 */
#include "kernel/injection/dependency_resolver.hpp"

#include "engine/engine.hpp"
#include "foundation/scene/game_object_utils.hpp"
#include "kernel/commands/deferred_release.hpp"
#include "kernel/injection/supply_chain.hpp"
#include "kernel/logging/logger.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/engine_statistics.hpp"
#include "kernel/startup/sockets.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Quor
{
namespace
{

// A class without the attribute counts as shared.
bool IsTransient(const TypeInfo& type)
{
    const auto* injectable = type.FindAttribute<InjectableAttribute>();
    return injectable && injectable->InstanceType == InjectableInstanceType::Transient;
}

std::string DefaultObjectName(const TypeInfo& type)
{
    const auto* injectable = type.FindAttribute<InjectableAttribute>();
    return injectable && !injectable->Name.empty() ? injectable->Name : type.Name();
}

/// The class of the Refs in a list member; null for any other member.
const TypeInfo* ArrayElementOf(const IClassMember& member)
{
    const TypeInfo& declared = member.MemberType();
    if (declared.Kind() != TypeKind::List)
        return nullptr;
    const TypeInfo* element = declared.ElementType();
    return element->ElementType() ? element->ElementType() : element;
}

std::string DeclaredTypeName(const IClassMember& member)
{
    const TypeInfo* element = ArrayElementOf(member);
    return element ? element->Name() + "[]" : member.MemberType().Name();
}

/// The newest one in the scenes and the loaded templates, or the one on the template of that path.
Ref<Component> SearchResources(SceneManager& scenes, const TypeInfo& type, const std::string& path)
{
    if (!path.empty())
    {
        const Ref<SceneObject> loaded = scenes.LoadTemplate(path);
        return loaded ? loaded->GetComponent(type) : nullptr;
    }

    // Inactive components and those inside templates compete with the active ones in the scenes;
    // the highest instance id wins.
    std::vector<Ref<Component>> candidates = scenes.FindComponents(type, Include::Inactive);
    for (const Ref<SceneObject>& root : scenes.Templates().Roots())
        std::ranges::move(root->GetComponentsInChildren(type, Include::Inactive), std::back_inserter(candidates));
    const auto newest = std::ranges::max_element(candidates, {}, [](const auto& found) { return found->InstanceId(); });
    return newest == candidates.end() ? nullptr : *newest;
}

} // namespace

DependencyResolver::DependencyResolver(std::shared_ptr<DependencyContainer> container,
                                       std::shared_ptr<ReflectionCache> reflectionCache)
    : world(World::Current()),
      deferredRelease(DeferredRelease::Of(world)),
      container(std::move(container)),
      reflectionCache(std::move(reflectionCache))
{
}

// On any other thread the shared services are handed to the deferred release, so that they are not
// dropped here along with resolvedCache.
DependencyResolver::~DependencyResolver()
{
    if (std::this_thread::get_id() == mainThread)
        return;
    for (SharedInstance& service : resolvedCache)
        deferredRelease->Add(std::move(service.Pointer));
}

void DependencyResolver::Resolve(IInjectable& injectable)
{
    const auto configuration = BaseEngine()->Configuration();
    const bool monitors = configuration->Injection.MonitorInjects;
    if (monitors)
        Monitor.StartProfiling();

    const Instance owner = Instance::Of(injectable);
    for (const auto& entry : reflectionCache->Get(*owner.Type).InjectableMembers)
    {
        const Request request{owner, *entry.ClassMember, entry.Attribute.ObjectName, *configuration};
        // Each member has its own guard, so that one failure does not keep the members after it
        // from being supplied.
        if (Log::Guard([&] { ResolveDependency(request); }) && monitors)
            Monitor.InsertInjection({owner.Type->Name(), DeclaredTypeName(request.Member)});
    }

    if (monitors)
        Monitor.StopProfiling();
}

// Finds the container by name in the current world, and does nothing when there is none. Outside
// play it is destroyed at once.
void DependencyResolver::ClearResolveContainer()
{
    World& world = World::Current();
    SceneObject* object = world.Scenes().Find(SCENE_CONTAINER_NAME);
    if (object && world.IsPlaying())
        object->Destroy();
    else if (object)
        object->DestroyImmediate();
}

void DependencyResolver::ResolveDependency(const Request& request)
{
    if (ArrayElementOf(request.Member))
        ResolveArrayDependency(request);
    else
        Log::Guard([&] { ResolveObjectDependency(request); });
}

void DependencyResolver::ResolveObjectDependency(const Request& request)
{
    // Counted before anything is looked up, so attempts that fail are included; a list is counted
    // only once its elements are collected.
    ++EngineStatistics::Current().InjectionsCount;
    const TypeInfo* type = &container->GetResolvedFor(request.Member.MemberType());
    // The container's mapping comes first, and a class with the socket attribute is then exchanged
    // for its implementation. If there is none, the member is left as it was and no error is
    // raised.
    if (type->Attributes().Has<SocketAttribute>())
        type = FindImplementation(*type);

    if (type && type->IsA<Component>())
        ResolveComponent(request, *type);
    else if (type)
        ResolveService(request, *type);
}

void DependencyResolver::ResolveArrayDependency(const Request& request) const
{
    if (!world.IsMainThread())
        throw InvalidOperationException("Only the main thread can collect the components for " + request.Member.Name());

    const TypeInfo& elementType = *ArrayElementOf(request.Member);
    std::vector<Ref<Component>> elements;
    // Without a name the scenes are searched for the element type; with one, only that object's
    // own components are taken. Finding no components gives an empty list, whereas a missing
    // object is an error.
    if (request.ObjectName.empty())
        elements = world.Scenes().FindComponents(elementType);
    else if (const SceneObject* source = world.Scenes().Find(request.ObjectName))
        elements = source->GetComponents(elementType);
    else
    {
        throw NullReferenceException(fmt::format("There is no active object '{}' to inject {}.{} from",
                                                 request.ObjectName, request.Owner.Type->Name(),
                                                 request.Member.Name()));
    }

    ++EngineStatistics::Current().InjectionsCount;
    if (request.Configuration.Logging.DisplayInjectionLogs)
    {
        Log::Message(fmt::format("Injecting array of {} elements into {} at {} {}", elements.size(),
                                 request.Owner.Type->Name(), request.Member.Category(), request.Member.Name()));
        for (const Ref<Component>& element : elements)
        {
            Log::Message(
                fmt::format("> Injecting object {} (GameObject: '{}').", element->GetType().Name(), element->Name()));
        }
    }
    Log::Guard([&] { request.Member.SetValue(request.Owner, std::move(elements)); });
}

void DependencyResolver::ResolveComponent(const Request& request, const TypeInfo& type)
{
    // Logged before the search, so the entry marks an attempt and not a success.
    LogInjection("behaviour object", request, type);
    const bool isNamed = !request.ObjectName.empty();
    const bool isTransient = IsTransient(type);

    Ref<Component> component;
    if (!world.IsMainThread())
    {
        // A remembered component is known by its type alone, so it cannot answer for a named
        // object, and a transient class must have a new one. Both therefore throw on another
        // thread.
        component = isNamed || isTransient ? nullptr : Recall(type);
        if (!component)
            throw InvalidOperationException("Only the main thread can find or make a " + type.Name());
    }
    else if (!isTransient)
    {
        // The name means different things to the two finders: SearchScenes compares it with object
        // names, while SearchResources loads it as a template path.
        component = request.Configuration.Injection.SceneObjectsFinder == DependencyResolverSceneFinder::InternalSearch
                        ? SearchScenes(type, request.ObjectName)
                        : SearchResources(world.Scenes(), type, request.ObjectName);
    }

    // The object is there but gave no component. Stopping here leaves the member unset and avoids
    // making a second object of the same name. A transient class skips the search, so with a name
    // it is made only while no such object is found.
    if (!component && isNamed && world.Scenes().Find(request.ObjectName))
    {
        Log::Error(fmt::format(INJECTION_FAILED_FOR_SCENE_OBJECT_MSG, request.Owner.Type->Name(), request.Member.Name(),
                               request.Member.MemberType().Name(), request.ObjectName));
        return;
    }
    if (!component)
        component = CreateComponent(type, isNamed ? request.ObjectName : DefaultObjectName(type));
    // A named component must stay out of the table, or a later request without a name would
    // receive it. This follows the creation, so the stored revision is read with the new component
    // already in place.
    if (!isNamed && !isTransient && world.IsMainThread())
        Remember(type, component);
    request.Member.SetValue(request.Owner, component);
}

void DependencyResolver::ResolveService(const Request& request, const TypeInfo& type)
{
    LogInjection("object", request, type);
    // A transient service goes straight to the member and is not entered in resolvedCache.
    request.Member.SetValue(request.Owner, IsTransient(type) ? SupplyChain::MakeService(type) : GetSharedService(type));
}

void DependencyResolver::LogInjection(std::string_view what, const Request& request, const TypeInfo& type) const
{
    if (request.Configuration.Logging.DisplayInjectionLogs)
    {
        Log(fmt::format("Injecting {} {} into {} at {} {}", what, type.Name(), request.Owner.Type->Name(),
                        request.Member.Category(), request.Member.Name()),
            LogTags::Bindings);
    }
}

// Asks in order: the finished services, then the supply chain, then a new one. The mutex is not
// held while the service is made, so if its making leads back to this resolver, the same thread
// does not lock it twice. The price is that two threads may each make one, which Share settles.
SharedInstance DependencyResolver::GetSharedService(const TypeInfo& type)
{
    if (SharedInstance shared = FindShared(type))
        return shared;
    if (SharedInstance unfinished = SupplyChain::FindBehindComponent(type))
        return unfinished;
    return Share(SupplyChain::MakeService(type));
}

SharedInstance DependencyResolver::FindShared(const TypeInfo& type)
{
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find(resolvedCache, &type, &SharedInstance::Type);
    return found == resolvedCache.end() ? SharedInstance{} : *found;
}

SharedInstance DependencyResolver::Share(const SharedInstance& service)
{
    // When two threads have each made one, both go on with the first.
    const std::scoped_lock lock(mutex);
    const auto first = std::ranges::find(resolvedCache, service.Type, &SharedInstance::Type);
    return first == resolvedCache.end() ? resolvedCache.emplace_back(service) : *first;
}

// Finds or makes a component outside of any member. Unlike ResolveComponent, it neither reads nor
// updates suppliedComponents.
Ref<Component> DependencyResolver::GetResolvedComponent(const TypeInfo& type)
{
    Ref<Component> component;
    Log::Guard(
        [&]
        {
            if (!world.IsMainThread())
                throw InvalidOperationException("Only the main thread can find or make a " + type.Name());
            if (!IsTransient(type))
                component = world.Scenes().FindComponent(type);
            if (!component)
                component = CreateComponent(type, DefaultObjectName(type));
        });
    // Reached without a component when the work above threw, as it does on any thread but the main
    // one. What is left is a shared service of that class, if it can be seen as a component.
    return component ? component : Ref<Component>(FindShared(type).Get().As<Component>());
}

Ref<Component> DependencyResolver::SearchScenes(const TypeInfo& type, const std::string& objectName)
{
    // Only a request without a name may use the remembered component. When that is out of date,
    // the first candidate found is taken.
    if (Ref<Component> known = objectName.empty() ? Recall(type) : nullptr)
        return known;
    for (const Ref<Component>& candidate : Utils::GameObjectUtils::FindObjectsOfTypeAll(type, world))
    {
        if (objectName.empty() || candidate->Name() == objectName)
            return candidate;
    }
    return nullptr;
}

Ref<Component> DependencyResolver::Recall(const TypeInfo& type)
{
    // Another thread cannot search, nor read the revision; it is given what the main thread found last.
    const bool canSearch = world.IsMainThread();
    const std::uint64_t revision = canSearch ? world.Scenes().SearchRevision(type) : 0;
    const std::scoped_lock lock(mutex);
    const auto found = suppliedComponents.find(&type);
    // Say a component was remembered at revision 7 and the scenes are now at 8. The main thread
    // gets nothing and searches again, while another thread still gets that component.
    if (found == suppliedComponents.end() || (canSearch && revision != found->second.Revision))
        return nullptr;
    return found->second.Found;
}

void DependencyResolver::Remember(const TypeInfo& type, Ref<Component> component)
{
    // Read before the mutex is taken, as in Recall, so the lock covers the table alone. Reading
    // the revision also ties this method to the main thread.
    const std::uint64_t revision = world.Scenes().SearchRevision(type);
    const std::scoped_lock lock(mutex);
    suppliedComponents[&type] = {std::move(component), revision};
}

Ref<Component> DependencyResolver::CreateComponent(const TypeInfo& type, std::string objectName)
{
    // Checked before the child object is made, so that a class that cannot be created leaves no
    // empty object in the container.
    if (!type.Shape().Create)
        throw InvalidOperationException("The injector cannot make a component of the class " + type.Name());
    // The link has to be in scope while AddComponent runs, and it ends when this method returns.
    const SupplyChain::ComponentLink link(type, IsTransient(type));
    return GetResolveContainer().CreateChild(std::move(objectName)).AddComponent(type);
}

SceneObject& DependencyResolver::GetResolveContainer()
{
    // Once known, the container is used wherever it is; the move into the active scene belongs to
    // the lookup by name below.
    if (sceneContainer)
        return *sceneContainer;

    SceneManager& scenes = world.Scenes();
    // Looking by name first lets resolvers share one container instead of each making its own.
    SceneObject* found = scenes.Find(SCENE_CONTAINER_NAME);
    SceneObject& object = found ? *found : scenes.CreateObject(std::string(SCENE_CONTAINER_NAME));
    if (&object.GetScene() != &scenes.Active())
    {
        Log::Message(fmt::format("[dependency-resolver] Moving the '{}' out of the {} into {}", SCENE_CONTAINER_NAME,
                                 object.GetScene().Name(), scenes.Active().Name()));
        scenes.Active().Take(object);
    }
    sceneContainer = object;
    return object;
}

} // namespace Quor
