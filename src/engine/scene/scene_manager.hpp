// The world's scenes: loading them, making and copying objects in them, and searching them.
#pragma once

#include "engine/core/event.hpp"
#include "engine/core/json.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

#include <deque>
#include <optional>
#include <unordered_map>

namespace Vessa
{

enum class LoadMode
{
    /// Replaces every loaded scene.
    Single,
    Additive,
};

/// How far a load has come.
struct SceneLoad
{
    float Progress = 0;
    bool IsDone = false;
    /// Set, with IsDone, when the load failed. It has been logged, and the scenes are as they were.
    std::exception_ptr Failure;
};

class SceneManager
{
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    /// Raised with the new active scene, after the creation hooks of its objects.
    Event<Scene&> ActiveSceneChanged;

    /// New objects go here. A new world has an empty one without a name.
    Scene& Active() const { return *active; }
    void SetActive(Scene& scene);

    /// In the order of loading.
    std::vector<Scene*> Loaded() const;
    Scene* FindScene(std::string_view name) const;

    /// The objects that no load replaces.
    Scene& Kept() { return kept; }
    void KeepAcrossScenes(SceneObject& object) { kept.Take(object.Root()); }

    /// Whether "scenes/<name>.json" is packaged.
    bool Exists(std::string_view name) const;

    /// Loads at the end of this frame; LoadAsync spreads the work over the next few. Both throw ContentException at
    /// once for a scene that does not exist.
    std::shared_ptr<const SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    bool IsLoading() const { return !requests.empty(); }

    /// For the code that steps the world, between frames. A bad file throws ContentException and changes nothing.
    Scene& LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);

    /// An empty object in the active scene.
    SceneObject& CreateObject(std::string name) { return active->CreateObject(std::move(name)); }

    /// Copies an object or a template with all below it. Refs that lead to something inside the original lead to its
    /// copy. The creation hooks run last, with the copy in its place.
    Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                                 bool worldPositionStays = false);
    Ref<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation = {},
                                 SceneObject* parent = nullptr);

    /// Copies the component's object, and gives the copy of the component.
    template <std::derived_from<Component> T, class... Placement>
    Ref<T> Instantiate(const T& original, Placement&&... placement)
    {
        const auto copy = Instantiate(original.GetObject(), std::forward<Placement>(placement)...);
        return Counterpart(original, copy).template As<T>();
    }

    /// The packaged template "<path>.json"; empty when there is none. A bad file throws ContentException.
    Ref<SceneObject> LoadTemplate(std::string_view path);

    /// The templates loaded so far.
    Scene& Templates() { return templates; }

    /// Searches go through the loaded scenes in order and then the kept objects, each root depth first.
    /// Find takes a name, or a path that begins with one, and sees active objects only.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<Ref<SceneObject>> AllObjects(Include include = Include::Active) const;

    template <class T>
    Ref<T> FindComponent(Include include = Include::Active) const
    {
        return FindComponent(TypeOf<T>(), include).template As<T>();
    }
    Ref<Component> FindComponent(const TypeInfo& type, Include include = Include::Active) const;

    template <class T>
    std::vector<Ref<T>> FindComponents(Include include = Include::Active) const
    {
        return SceneObject::CastAll<T>(FindComponents(TypeOf<T>(), include));
    }
    std::vector<Ref<Component>> FindComponents(const TypeInfo& type, Include include = Include::Active) const;

    /// Grows, from the first time it is asked for a class, with everything that may change which component of that
    /// class, or of one derived from it, a search of the scenes meets first: such a component attached anywhere, an
    /// object that moves to another parent, place among its siblings or scene, and a scene that enters. What is
    /// remembered of such a search is still its answer while this stays the same. Main thread only.
    std::uint64_t SearchRevision(const TypeInfo& type);

private:
    friend class World;
    friend class SceneBuilder;
    friend class SceneObject;
    struct Request;

    static constexpr int MaxTemplateDepth = 16;

    static Ref<Component> Counterpart(const Component& original, const Ref<SceneObject>& copy);

    std::optional<std::string> FileOf(std::string_view name) const;
    std::shared_ptr<Request> NewRequest(std::string_view name, LoadMode mode) const;
    void AdvanceLoads();
    void Advance(Request& request);
    void Enter(std::unique_ptr<Scene> scene, LoadMode mode);
    void Empty(const std::vector<Scene*>& scenes);
    void TearDown();
    Ref<SceneObject> Place(const SceneObject& original, SceneObject* parent,
                           const std::function<void(Transform&)>& pose);
    void Search(Include include, const std::function<bool(SceneObject&)>& visit) const;

    void NoteAttached(const TypeInfo& type);
    void NoteMoved() { ++moves; }

    World& world;
    /// For SearchRevision: the attachments counted for each class that it has been asked for, the counts that an
    /// attachment of each class raises, and the moves.
    std::unordered_map<const TypeInfo*, std::uint64_t> searchedAttachments;
    std::unordered_map<const TypeInfo*, std::vector<std::uint64_t*>> raisedByAttaching;
    std::uint64_t moves = 0;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    Scene kept;
    Scene templates;
    Scene copies;
    std::deque<std::shared_ptr<Request>> requests;
    std::unordered_map<std::string, Ref<SceneObject>> templatesByPath;
    std::vector<const SceneObject*> unfinishedTemplates;
    int templateDepth = 0;
};

} // namespace Vessa
