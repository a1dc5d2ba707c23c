/*
 * Implements an object in the tree of a scene: its place among its siblings, its components and
 * its end. Siblings sit in a linked list owned by the parent or, for a root, by the scene, and
 * `place` is the object's own position in that list, which stays valid when it is spliced
 * elsewhere. Changes of activity, parent or components are made first and then passed to
 * Lifecycle::Refresh. Moves and attachments are also reported to the SceneManager, whose
 * SearchRevision depends on them.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/core/layers.hpp"
#include "engine/engine.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/scene_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Vessa
{

void SceneObject::Describe(Type<SceneObject>& type)
{
    type.Base<Object>();
}

SceneObject::SceneObject(Scene& scene, std::string name) : world(scene.GetWorld()), scene(&scene), name(std::move(name))
{
}

SceneObject::~SceneObject()
{
    // A component's destructor may still look at its object and its transform.
    children.clear();
    // Goes from back to front, so the transform, which Attach puts in front, is destroyed last.
    // The component leaves the list before `last` releases it, so its destructor does not meet an
    // empty entry.
    while (!components.empty())
    {
        const std::shared_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

void SceneObject::SetLayer(int value)
{
    if (value < 0 || value >= Layers::Count)
        throw ArgumentOutOfRangeException(fmt::format("There is no layer {}", value));
    layer = value;
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active)
{
    // Setting the same value again does nothing, and a dying object stores the value without a
    // Refresh.
    if (std::exchange(activeSelf, active) != active && !dying)
        world.GetLifecycle().Refresh(*this);
}

bool SceneObject::IsTemplate() const
{
    return scene->GetRole() == Scene::Role::Templates;
}

SceneObject& SceneObject::Root()
{
    return parent ? parent->Root() : *this;
}

// An object is within itself, which is how SetParent also refuses to put one below itself.
bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Depends on the current `parent` and `scene`, so whoever changes them must fetch the old list
// first.
SiblingList& SceneObject::Siblings() const
{
    return parent ? parent->children : scene->roots;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays)
{
    if (newParent == parent || dying)
        return;
    // Putting an object below itself or one of its descendants would cut the loop off from the
    // scene's roots.
    if (newParent && (newParent->IsWithin(*this) || !newParent->IsAlive()))
        throw InvalidOperationException(fmt::format("\"{}\" cannot be put below \"{}\"", Path(), newParent->Path()));

    // Read before the move, because the world pose depends on the parent that is about to change.
    const Transform::Pose pose = transform->WorldPose();
    MoveTo(newParent ? *newParent->scene : *scene, newParent);
    if (worldPositionStays)
        transform->SetWorldPose(pose);
    world.GetLifecycle().Refresh(*this);
}

// Puts the object last among its new siblings and leaves Refresh to the caller, which may still
// have a pose to set.
void SceneObject::MoveTo(Scene& newScene, SceneObject* newParent)
{
    SiblingList& newSiblings = newParent ? newParent->children : newScene.roots;
    // Must come before `parent` changes, since Siblings() has to give the old list here.
    newSiblings.splice(newSiblings.end(), Siblings(), place);
    world.Scenes().NoteMoved();
    parent = newParent;
    if (scene == &newScene)
        return;
    // The whole tree belongs to the new scene, inactive objects included; returning false keeps
    // the walk going.
    Search(Include::Inactive,
           [&newScene](SceneObject& object)
           {
               object.scene = &newScene;
               return false;
           });
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> list;
    list.reserve(children.size());
    for (const auto& child : children)
        list.emplace_back(*child);
    return list;
}

SceneObject& SceneObject::Child(std::size_t index) const
{
    if (index >= children.size())
        throw ArgumentOutOfRangeException(fmt::format("\"{}\" has no child {}", Path(), index));
    return **std::next(children.begin(), static_cast<std::ptrdiff_t>(index));
}

SceneObject* SceneObject::NextSibling() const
{
    return !IsAlive() || std::next(place) == Siblings().end() ? nullptr : std::next(place)->get();
}

std::size_t SceneObject::SiblingIndex() const
{
    return IsAlive() ? static_cast<std::size_t>(std::distance(Siblings().begin(), place)) : 0;
}

// The object first goes to the end, so that the index counts the others without it. Moving A to 2
// in A B C D gives B C D A and then B C A D. An index of 3 or more leaves it last. SIZE_MAX is
// tested apart because adding 1 wraps it to 0.
void SceneObject::SetSiblingIndex(std::size_t index)
{
    if (!IsAlive())
        return;
    SiblingList& siblings = Siblings();
    siblings.splice(siblings.end(), siblings, place);
    world.Scenes().NoteMoved();
    if (index + 1 < siblings.size() && index != SIZE_MAX)
        siblings.splice(std::next(siblings.begin(), static_cast<std::ptrdiff_t>(index)), siblings, place);
}

// Looks at direct children, active or not. When several share the first name, one that lacks the
// rest of the path is passed over: "Arm/Hand" is found below the second "Arm" if the first has no
// "Hand".
SceneObject* SceneObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : children)
    {
        if (child->name != path.substr(0, slash))
            continue;
        if (SceneObject* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject& SceneObject::CreateChild(std::string childName)
{
    RequireAlive();
    return Create(*scene, this, std::move(childName));
}

SceneObject& SceneObject::Create(Scene& scene, SceneObject* parent, std::string name)
{
    std::unique_ptr<SceneObject> made(new SceneObject(scene, std::move(name)));
    SceneObject& object = *made;
    object.parent = parent;
    // `parent` has to be set by now, as Siblings() picks the list from it. The list takes
    // ownership, and `object` stays valid because the object itself does not move.
    object.place = object.Siblings().insert(object.Siblings().end(), std::move(made));
    // Attach is used without Start, so the transform is part of the object before the one Refresh
    // that follows.
    object.Attach(TypeOf<Transform>());
    object.world.GetLifecycle().Refresh(object);
    return object;
}

void SceneObject::RequireAlive() const
{
    if (!IsAlive())
        throw InvalidOperationException(fmt::format("\"{}\" has been destroyed", name));
}

// Holds the component by Ref, since hooks set off by Start may destroy it.
Ref<Component> SceneObject::AddComponent(const TypeInfo& type)
{
    const Ref<Component> component = Attach(type);
    Start(*component);
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type)
{
    RequireAlive();
    if (!type.IsA<Component>())
        throw ArgumentException(type.FullName() + " is no component");
    // An object has one transform, so asking for its class or a base of it, even Component, gives
    // the existing one. A class derived from the present transform goes on and replaces it.
    if (transform && type.IsTypeOf(*transform))
        return *transform;

    const std::shared_ptr<Component> component = type.Create().As<Component>();
    component->object = this;
    component->type = &type;
    if (const auto* order = type.FindAttribute<ExecutionOrder>())
        component->executionOrder = order->Order;

    auto* newTransform = dynamic_cast<Transform*>(component.get());
    // The transform stands first, ahead of components attached before it, and the destructor
    // relies on this.
    components.insert(newTransform ? components.begin() : components.end(), component);
    world.Scenes().NoteAttached(type);
    // `old` is null for the first transform. A replacement is already in `transform` and takes
    // over the local pose before the old one is destroyed, so the object is not without a
    // transform in between.
    if (Transform* old = newTransform ? std::exchange(transform, newTransform) : nullptr)
    {
        transform->SetLocalPose(old->LocalPose());
        world.GetLifecycle().DestroyNow(*old);
    }
    return *component;
}

void SceneObject::Start(Component& component)
{
    world.GetLifecycle().Refresh(component);
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const
{
    const auto found = std::ranges::find_if(components, [&type](const auto& each) { return type.IsTypeOf(*each); });
    return found == components.end() ? nullptr : found->get();
}

std::vector<Ref<Component>> SceneObject::GetComponents(const TypeInfo& type) const
{
    std::vector<Ref<Component>> found;
    CollectComponents(type, found);
    return found;
}

void SceneObject::CollectComponents(const TypeInfo& type, std::vector<Ref<Component>>& found) const
{
    for (const auto& component : components)
    {
        if (type.IsTypeOf(*component))
            found.emplace_back(*component);
    }
}

Ref<Component> SceneObject::GetComponentInChildren(const TypeInfo& type, Include include) const
{
    Ref<Component> found;
    Search(include, [&](const SceneObject& object) { return static_cast<bool>(found = object.GetComponent(type)); });
    return found;
}

std::vector<Ref<Component>> SceneObject::GetComponentsInChildren(const TypeInfo& type, Include include) const
{
    std::vector<Ref<Component>> found;
    Search(include,
           [&](const SceneObject& object)
           {
               object.CollectComponents(type, found);
               return false;
           });
    return found;
}

void SceneObject::Destroy()
{
    world.GetLifecycle().DestroyLater(*this);
}

void SceneObject::DestroyImmediate()
{
    // Destroying an object that is already dying does nothing, so a teardown hook may call this on
    // its own object.
    const Ref<SceneObject> trees[] = {*this};
    if (!dying)
        world.GetLifecycle().DestroyNow(trees);
}

} // namespace Vessa
