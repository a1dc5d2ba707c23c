// A node of a scene: a name, a place in the hierarchy, a transform and components. Main thread only.
// Its templates are completed by component.hpp.
#pragma once

#include "engine/core/ref.hpp"

#include <list>
#include <string_view>
#include <vector>

namespace Vessa
{

class Component;
class Scene;
class SceneObject;
class Transform;
class World;

/// Whether a search passes over objects that are not active in the hierarchy.
enum class Include
{
    Active,
    Inactive,
};

/// Marks objects that the program makes for itself. The searches of SceneManager pass over those that are not saved.
enum class HideFlags
{
    None,
    HideInHierarchy,
    NotEditable,
    HideAndDontSave,
};

using SiblingList = std::list<std::unique_ptr<SceneObject>>;

class SceneObject final : public Object
{
public:
    ~SceneObject() override;

    World& GetWorld() const { return world; }
    Scene& GetScene() const { return *scene; }
    Transform& GetTransform() const { return *transform; }

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    int Layer() const { return layer; }
    void SetLayer(int value);
    HideFlags Hiding() const { return hiding; }
    void SetHiding(HideFlags value) { hiding = value; }

    /// The names from its root down to it, joined by "/".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// A template is only there to be copied: it is never active, and no hook runs on it.
    bool IsTemplate() const;

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();

    /// Makes it the last child, or with null the last root of its scene. Throws for its own descendant.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);

    /// True for the object itself and everything below it.
    bool IsWithin(const SceneObject& ancestor) const;

    /// A copy of the list, so the hierarchy may change under a loop over it.
    std::vector<Ref<SceneObject>> Children() const;
    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const;

    /// For walks that change nothing and should allocate nothing.
    SceneObject* FirstChild() const { return children.empty() ? nullptr : children.front().get(); }
    SceneObject* NextSibling() const;

    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

    /// The first child of that name, active or not; a path with "/" goes further down.
    SceneObject* Find(std::string_view path) const;
    SceneObject& CreateChild(std::string childName);

    /// On an active object the creation hook has run when this returns. A kind of Transform replaces the present one.
    template <class T>
    Ref<T> AddComponent()
    {
        return AddComponent(TypeOf<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const TypeInfo& type);

    /// Lets `setUp` fill the component's fields before any of its hooks runs.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp setUp)
    {
        const Ref<T> component = static_cast<T&>(Attach(TypeOf<T>()));
        setUp(*component);
        Start(*component);
        return component;
    }

    /// The transform first, then the others in the order added. Do not add or remove any under a loop over it.
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    /// T may be an interface. Lists go depth first, an object before its children, and begin with this object.
    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(const TypeInfo& type) const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return CastAll<T>(GetComponents(TypeOf<T>()));
    }
    std::vector<Ref<Component>> GetComponents(const TypeInfo& type) const;

    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const
    {
        return GetComponentInChildren(TypeOf<T>(), include).template As<T>();
    }
    Ref<Component> GetComponentInChildren(const TypeInfo& type, Include include = Include::Active) const;

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const
    {
        return CastAll<T>(GetComponentsInChildren(TypeOf<T>(), include));
    }
    std::vector<Ref<Component>> GetComponentsInChildren(const TypeInfo& type, Include include = Include::Active) const;

    /// On this object or the nearest one above it, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// Destroys it and all below it, at the end of the frame or at once.
    void Destroy();
    void DestroyImmediate();

    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Ref<Component>>& found)
    {
        std::vector<Ref<T>> cast;
        cast.reserve(found.size());
        for (const Ref<Component>& component : found)
            cast.push_back(component.template As<T>());
        return cast;
    }

    /// Visits it and all below it, depth first, until the visitor returns true; tells whether it did. The visitor must
    /// leave the hierarchy as it is.
    template <class Visitor>
    bool Search(Include include, Visitor&& visit) const
    {
        if (visit(const_cast<SceneObject&>(*this)))
            return true;
        for (const auto& child : children)
        {
            if ((include == Include::Inactive || child->activeSelf) && child->Search(include, visit))
                return true;
        }
        return false;
    }

    static void Describe(Type<SceneObject>& type);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;

    SceneObject(Scene& scene, std::string name);

    static SceneObject& Create(Scene& scene, SceneObject* parent, std::string name);

    void RequireAlive() const;
    void CollectComponents(const TypeInfo& type, std::vector<Ref<Component>>& found) const;
    SiblingList& Siblings() const;
    void MoveTo(Scene& newScene, SceneObject* newParent);
    Component& Attach(const TypeInfo& type);
    void Start(Component& component);

    World& world;
    Scene* scene;
    SceneObject* parent = nullptr;
    SiblingList::iterator place;
    SiblingList children;
    std::vector<std::shared_ptr<Component>> components;
    Transform* transform = nullptr;
    std::string name;
    std::string tag;
    int layer = 0;
    HideFlags hiding = HideFlags::None;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
};

} // namespace Vessa
