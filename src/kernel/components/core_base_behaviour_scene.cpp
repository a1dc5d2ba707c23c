// The component's lookups in the scene, and the changes it makes there.
#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/collider.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "foundation/scene/transform_utils.hpp"
#include "kernel/components/core_base_behaviour.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Quor
{
namespace
{

using Utils::TransformUtils::FindDeepChild;

// Tries a root's own name first, then everything below it, before going on to the next root. A
// null scene has no roots to walk, so the answer is null.
SceneObject* FindInScene(const Scene* scene, std::string_view name)
{
    for (SceneObject* root = scene ? scene->FirstRoot() : nullptr; root; root = root->NextSibling())
    {
        if (SceneObject* found = root->Name() == name ? root : FindDeepChild(*root, name))
            return found;
    }
    return nullptr;
}

void SetActiveDeep(SceneObject& object, bool active)
{
    // The hooks that this runs may destroy any of these objects.
    const Ref<SceneObject> survivor = object;
    // The object is switched before its children, and its hooks run at this point. If they destroy
    // it, the Ref reads as empty and its children are no longer touched.
    object.SetActive(active);
    if (!survivor)
        return;
    for (const Ref<SceneObject>& child : object.Children())
    {
        // A child may have been destroyed by the hooks of a sibling switched before it.
        if (child)
            SetActiveDeep(*child, active);
    }
}

template <class Wanted>
std::vector<Ref<Wanted>> CollectOnePerObject(const SceneObject& top)
{
    std::vector<Ref<Wanted>> collected;
    top.Search(Include::Inactive,
               [&collected](const SceneObject& object)
               {
                   if (Ref<Wanted> first = object.GetComponent<Wanted>())
                       collected.push_back(std::move(first));
                   // Returning true would end the search, so this keeps it going through all
                   // objects below.
                   return false;
               });
    return collected;
}

} // namespace

// For "Panel/Ok", finds "Panel" at any depth below this object, then "Ok" at any depth below that.
// Only the last object is asked for the component; if it has none, the result is empty and nothing
// is logged.
Ref<Component> CoreBaseBehaviour::GetSubComponentAtPath(const TypeInfo& componentType,
                                                        std::string_view componentPath) const
{
    if (componentPath.empty())
        return nullptr;

    const SceneObject* reached = &GetObject();
    for (const std::string_view segment : Split(componentPath, '/'))
    {
        const SceneObject* child = FindDeepChild(*reached, segment);
        if (!child)
        {
            Log::Error(fmt::format(R"(Invalid component path: [{}]. Could not find child "{}" in parent "{}")",
                                   componentPath, segment, reached->Name()));
            return nullptr;
        }
        reached = child;
    }
    return reached->GetComponent(componentType);
}

Ref<Component> CoreBaseBehaviour::GetSubComponent(const TypeInfo& type, std::string_view componentName) const
{
    Ref<Component> found;
    if (componentName.empty())
        return found;
    GetObject().Search(Include::Inactive,
                       [&](const SceneObject& object)
                       {
                           if (EqualsIgnoreCase(object.Name(), componentName))
                               found = object.GetComponent(type);
                           // Ends the search only once a component is found. An object with the
                           // right name but without the component is passed over, and a later one
                           // of the same name can still answer.
                           return static_cast<bool>(found);
                       });
    return found;
}

Ref<Component> CoreBaseBehaviour::GetSubComponentCached(const TypeInfo& type, std::string_view label)
{
    // The label "Title" and a class named Text give the key "Title.Text". The search ignores case
    // but the key doesn't, so "title" gets an entry of its own.
    const std::string key = fmt::format("{}.{}", label, type.Name());
    // A cached entry counts only while its component still exists and is of the requested class;
    // otherwise the search runs again.
    if (const CachedElement* cached = elements.Find(key); cached && cached->Element && type.IsTypeOf(*cached->Element))
        return cached->Element;

    const Ref<Component> found = GetSubComponent(type, label);
    if (found)
        elements.TryAdd(key, {found, &found->GetType()});
    return found;
}

Ref<Component> CoreBaseBehaviour::GetComponentCached(const TypeInfo& type)
{
    // A live component is tested itself, while one that is gone can only be judged by the class
    // remembered with it.
    const auto fits = [&type](const CachedElement& cached)
    { return cached.Element ? type.IsTypeOf(*cached.Element) : cached.Class->IsA(type); };

    if (const CachedElement* own = elements.Find(type.Name()); own && own->Element && fits(*own))
        return own->Element;
    // Entries stored under another name can fit too, such as those that GetSubComponentCached
    // keyed by label and class, or a component of a derived class.
    const auto first = std::ranges::find_if(elements, [&fits](const auto& entry) { return fits(entry.second); });
    if (first != elements.end() && first->second.Element)
        return first->second.Element;

    const Ref<Component> found = GetObject().GetComponent(type);
    // Stored under the class that was found, not the one requested. If a request for Collider
    // finds a BoxCollider, the key is "BoxCollider", and the next request for Collider reaches it
    // through the scan above.
    if (found)
        elements.Set(found->GetType().Name(), {found, &found->GetType()});
    return found;
}

Ref<Component> CoreBaseBehaviour::FindComponent(const TypeInfo& type, std::string_view componentName,
                                                std::optional<std::string_view> sceneName, bool verbose)
{
    if (componentName.empty())
        return nullptr;

    const SceneManager& scenes = World::Current().Scenes();
    // An empty scene name counts as none given, so the search then covers all scenes.
    const bool inOneScene = sceneName && !sceneName->empty();
    const SceneObject* object =
        inOneScene ? FindInScene(scenes.FindScene(*sceneName), componentName) : scenes.Find(componentName);
    // The object's existence settles the matter: if it lacks the component, the result is empty
    // and no error is logged, even with verbose set.
    if (object)
        return object->GetComponent(type);

    if (verbose)
    {
        const std::string where = inOneScene ? fmt::format(" in scene {}", *sceneName) : sceneName ? " " : "";
        Log::Error(
            fmt::format("Could not find component of type {} on gameobject {}{}", type.Name(), componentName, where));
    }
    return nullptr;
}

Ref<Component> CoreBaseBehaviour::CreateWithComponent(std::string componentName, const TypeInfo& ofType) const
{
    return CreateUnder(&GetObject(), std::move(componentName), ofType);
}

Ref<Component> CoreBaseBehaviour::CreateUnder(SceneObject* parent, std::string name, const TypeInfo& type)
{
    // Held as a Ref because adding the component runs its creation hooks, which may destroy the
    // parent or the new object. A parent that is gone by then reads as null below.
    const Ref<SceneObject> home = parent;
    const Ref<SceneObject> object = World::Current().Scenes().CreateObject(std::move(name));
    const Ref<Component> component = object->AddComponent(type);
    if (!object)
        return nullptr;

    object->SetParent(home.Get(), false);
    // Resets the local values after the parent is set, since they are relative to it. Done
    // earlier, they would not describe the place under the new parent.
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(Vector3::One());

    // Comes last so that OnInitialize sees the object under its parent and in position. Components
    // of other classes have no such hook and are skipped.
    if (const auto behaviour = component.As<CoreBaseBehaviour>())
        Log::Guard([&behaviour] { behaviour->OnInitialize(); });
    return component;
}

Value CoreBaseBehaviour::GetState(const std::string& stateKey, Value defaultValue) const
{
    // The explicit template argument selects the template in the header; a plain call would pick
    // this overload again and never end. A stored null state gives an empty Value, not the
    // default.
    return GetState<Value>(stateKey, std::move(defaultValue));
}

void CoreBaseBehaviour::Display(const Ref<const Component>& component, bool recursive)
{
    SetActive(component, true, recursive);
}

void CoreBaseBehaviour::Hide(const Ref<const Component>& component, bool recursive)
{
    SetActive(component, false, recursive);
}

// An object that is active itself still counts as hidden when one above it is inactive. An absent
// component is not visible.
bool CoreBaseBehaviour::IsVisible(const Ref<const Component>& component)
{
    return component && component->GetObject().ActiveInHierarchy();
}

// With setChildrenToo, each object below gets its own flag overwritten, so showing a panel also
// shows children that had been hidden one by one. Without it, they keep their flags.
void CoreBaseBehaviour::SetActive(const Ref<const Component>& target, bool display, bool setChildrenToo)
{
    if (target && setChildrenToo)
        SetActiveDeep(target->GetObject(), display);
    else if (target)
        target->GetObject().SetActive(display);
}

void CoreBaseBehaviour::SetObjectActive(bool display, const Ref<const Transform>& target, bool setChildrenToo)
{
    SetActive(target, display, setChildrenToo);
}

void CoreBaseBehaviour::SetLayer(int layerNo, bool setChildrenToo)
{
    GetObject().Search(Include::Inactive,
                       [=](SceneObject& object)
                       {
                           object.SetLayer(layerNo);
                           // Returning true after the first object, which is this one, stops the
                           // search there when the children are to be left alone.
                           return !setChildrenToo;
                       });
}

const std::vector<Ref<Renderer>>& CoreBaseBehaviour::Renderers()
{
    // The optional tells "not collected yet" from "collected, none found", so an empty result is
    // kept as well. Renderers added later don't appear in the list.
    if (!renderers)
        renderers = CollectOnePerObject<Renderer>(GetObject());
    return *renderers;
}

const std::vector<Ref<Collider>>& CoreBaseBehaviour::Colliders()
{
    if (!colliders)
        colliders = CollectOnePerObject<Collider>(GetObject());
    return *colliders;
}

std::vector<Ref<Collider>> CoreBaseBehaviour::LiveColliders()
{
    // Called for its effect: it fills the optional, which is dereferenced next.
    Colliders();
    std::erase_if(*colliders, [](const Ref<Collider>& collider) { return !collider; });
    // Gives a copy, so the callers' loops don't depend on the member list staying unchanged while
    // they run.
    return *colliders;
}

void CoreBaseBehaviour::DisableColliders()
{
    for (const Ref<Collider>& collider : LiveColliders())
        collider->SetEnabled(false);
}

void CoreBaseBehaviour::EnableColliders()
{
    for (const Ref<Collider>& collider : LiveColliders())
        collider->SetEnabled(true);
}

void CoreBaseBehaviour::SetCollidersTriggerStatus(bool isTrigger)
{
    for (const Ref<Collider>& collider : LiveColliders())
        collider->IsTrigger = isTrigger;
}

bool CoreBaseBehaviour::IsWithinBounds(const Bounds& bounds) const
{
    // The bounds are compared with viewport coordinates, not with world positions.
    const Ref<Camera> camera = Camera::Main(GetWorld());
    return camera && bounds.Contains(camera->WorldToViewportPoint(GetTransform().Position()));
}

Ref<RectTransform> CoreBaseBehaviour::RectTransform() const
{
    return Ref(GetTransform()).As<Vessa::RectTransform>();
}

} // namespace Quor
