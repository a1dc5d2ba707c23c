/*
 * Carries scene loads from file to entry, and copies, searches and tears down the objects of a
 * world. Load and LoadAsync queue a Request, and AdvanceLoads moves the queue on through Advance,
 * which takes one stage per call: read the file, build into a staging scene, Enter. Both forms of
 * Instantiate end in Place, which copies into a staging scene, moves and poses the copy, and then
 * hands it to the Lifecycle. The finders share Search. SearchRevision, NoteAttached and NoteMoved
 * keep the counts that tell a caller whether a remembered search result still holds.
 */
#include "engine/scene/scene_manager.hpp"

#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/object_copier.hpp"
#include "engine/scene/routine_runner.hpp"
#include "engine/scene/scene_builder.hpp"
#include "engine/storage/resources.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Vessa
{

/// A load goes through three stages: the file is read, the objects are built, and the scene is entered.
struct SceneManager::Request : SceneLoad
{
    std::string Name;
    std::string File;
    LoadMode Mode = LoadMode::Single;
    // Set by LoadAsync. AdvanceLoads then stops after one stage, which also holds back the
    // requests queued behind this one.
    bool OneStagePerFrame = false;
    // This and Built tell Advance the stage: with neither set it reads, with Document it builds,
    // with Built it enters.
    std::optional<Json> Document;
    std::unique_ptr<Scene> Built;
};

SceneManager::SceneManager(World& world)
    : world(world),
      kept(world, "DontDestroyOnLoad", Scene::Role::Playing),
      templates(world, "Templates", Scene::Role::Templates),
      copies(world, "Copies", Scene::Role::Staging)
{
    // There is a scene from the start, so `active` has something to point at before the first
    // load.
    active = loaded.emplace_back(std::make_unique<Scene>(world, "", Scene::Role::Playing)).get();
}

SceneManager::~SceneManager() = default;

void SceneManager::SetActive(Scene& scene)
{
    // Compares addresses, so the kept, template and staging scenes are refused as well, whatever
    // their names.
    if (std::ranges::count(loaded, &scene, &std::unique_ptr<Scene>::get) == 0)
        throw ArgumentException(fmt::format("\"{}\" is not one of the loaded scenes", scene.Name()));
    // Choosing the scene that is already active raises no event.
    if (std::exchange(active, &scene) != &scene)
        ActiveSceneChanged.Raise(scene);
}

std::vector<Scene*> SceneManager::Loaded() const
{
    std::vector<Scene*> scenes;
    scenes.reserve(loaded.size());
    for (const auto& scene : loaded)
        scenes.push_back(scene.get());
    return scenes;
}

// Adds two counts that go up: the moves, shared by all classes, and the attachments that match
// this class. With 5 moves and 2 such attachments the answer is 7. A class asked for the first
// time starts at 0 and is linked to the attached classes already known.
std::uint64_t SceneManager::SearchRevision(const TypeInfo& type)
{
    const auto [counted, isNew] = searchedAttachments.try_emplace(&type, 0);
    if (isNew)
    {
        for (auto& [attached, raised] : raisedByAttaching)
        {
            if (attached->IsA(type))
                raised.push_back(&counted->second);
        }
    }
    return moves + counted->second;
}

// The first attachment of a class lists the counts of the searched classes it derives from, itself
// included; later ones just walk that list. SearchRevision does the same from the other side, so a
// pair is linked once, whichever of the two comes first.
void SceneManager::NoteAttached(const TypeInfo& type)
{
    // Until a search is remembered, no count is kept: each one counts only from then on.
    if (searchedAttachments.empty())
        return;
    // Map nodes stay where they are, so the counts can be pointed at.
    const auto [raised, isNew] = raisedByAttaching.try_emplace(&type);
    if (isNew)
    {
        for (auto& [searched, count] : searchedAttachments)
        {
            if (type.IsA(*searched))
                raised->second.push_back(&count);
        }
    }
    for (std::uint64_t* count : raised->second)
        ++*count;
}

Scene* SceneManager::FindScene(std::string_view name) const
{
    const auto found = std::ranges::find_if(loaded, [name](const auto& scene) { return scene->Name() == name; });
    return found == loaded.end() ? nullptr : found->get();
}

std::optional<std::string> SceneManager::FileOf(std::string_view name) const
{
    // A name with a slash or a zero byte has no file, so it reads as a scene that does not exist.
    // The length 2 is needed because the view would otherwise end at the zero byte.
    if (name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return std::nullopt;
    return world.GetResources().FindContentFile(fmt::format("scenes/{}.json", name));
}

bool SceneManager::Exists(std::string_view name) const
{
    return FileOf(name).has_value();
}

// Throws before anything is queued, so an unknown name fails in the caller of Load and leaves
// `requests` as it was.
std::shared_ptr<SceneManager::Request> SceneManager::NewRequest(std::string_view name, LoadMode mode) const
{
    const std::optional<std::string> file = FileOf(name);
    if (!file)
        throw ContentException(fmt::format("There is no scene \"{}\"", name));
    auto request = std::make_shared<Request>();
    request->Name = name;
    request->File = *file;
    request->Mode = mode;
    return request;
}

std::shared_ptr<const SceneLoad> SceneManager::Load(std::string_view name, LoadMode mode)
{
    return requests.emplace_back(NewRequest(name, mode));
}

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(std::string_view name, LoadMode mode)
{
    requests.emplace_back(NewRequest(name, mode))->OneStagePerFrame = true;
    return requests.back();
}

// Runs the stages in a loop on a request that is not in the queue, so queued loads keep their turn
// and an exception reaches the caller.
Scene& SceneManager::LoadNow(std::string_view name, LoadMode mode)
{
    // Entering in Single mode destroys and frees the loaded objects, and a hook further up the
    // stack may belong to one of them.
    if (world.GetLifecycle().IsBusy())
        throw InvalidOperationException("A scene cannot be loaded at once from inside a frame or a hook");
    const auto request = NewRequest(name, mode);
    while (!request->IsDone)
        Advance(*request);
    return *loaded.back();
}

void SceneManager::AdvanceLoads()
{
    // What the new scene's own hooks ask for waits for the next frame.
    for (std::size_t left = requests.size(); left > 0;)
    {
        Request& request = *requests.front();
        try
        {
            Advance(request);
        }
        catch (const std::exception& error)
        {
            Log::Error(fmt::format("[scenes] Could not load \"{}\": {}", request.Name, error.what()));
            request.Failure = std::current_exception();
            request.IsDone = true;
            // The caller may hold the request for long after this, so a partly built scene is
            // dropped here.
            request.Built.reset();
        }
        // An unfinished plain request stays in front and takes its next stage in the next lap. One
        // from LoadAsync ends the call, so it needs three calls, with Progress at 1/3, 2/3 and 1.
        if (request.IsDone)
        {
            requests.pop_front();
            --left;
        }
        else if (request.OneStagePerFrame)
            return;
    }
}

void SceneManager::Advance(Request& request)
{
    if (request.Built)
    {
        Enter(std::move(request.Built), request.Mode);
        request.Progress = 1;
        request.IsDone = true;
    }
    else if (request.Document)
    {
        request.Built = std::make_unique<Scene>(world, request.Name, Scene::Role::Staging);
        SceneBuilder(*request.Built, request.File).BuildScene(*request.Document);
        // The builder keeps pointers into the document, so the document goes after the temporary
        // builder has ended.
        request.Document.reset();
        request.Progress = 2.0f / 3;
    }
    else
    {
        request.Document = SceneBuilder::ReadFile(request.File);
        request.Progress = 1.0f / 3;
    }
}

// Puts a built scene into play. The scene is listed and has its Playing role before Refresh, so
// that hooks which search the world find it.
void SceneManager::Enter(std::unique_ptr<Scene> scene, LoadMode mode)
{
    Scene& entered = *scene;
    if (mode == LoadMode::Single)
    {
        // The old scenes are emptied while they are still listed and one may still be active. What
        // a teardown hook creates in the active scene therefore lands where Empty looks again.
        // Kept objects are not in this list and stay.
        Empty(Loaded());
        loaded.clear();
        active = &entered;
    }
    loaded.push_back(std::move(scene));
    entered.role = Scene::Role::Playing;
    // No object has changed parent, but searches now meet other objects, so remembered results
    // have to count as outdated.
    NoteMoved();

    // Lasts to the end of the function, so it covers the event handlers as well as the hooks.
    const Lifecycle::Busy busy(world.GetLifecycle());
    world.GetLifecycle().Refresh(entered.Roots());
    if (mode == LoadMode::Single)
        ActiveSceneChanged.Raise(entered);
}

// Works in passes until one finds no root in the given scenes. The scenes themselves are not
// removed, and must stay in existence until this returns.
void SceneManager::Empty(const std::vector<Scene*>& scenes)
{
    // Teardown hooks and destructors may make new objects, which must go too.
    while (std::ranges::any_of(scenes, &Scene::FirstRoot))
    {
        std::vector<Ref<SceneObject>> roots;
        for (const Scene* scene : scenes)
            std::ranges::move(scene->Roots(), std::back_inserter(roots));
        world.GetLifecycle().DestroyNow(roots);
        world.Routines().Sweep();
        world.GetLifecycle().FreeDestroyed();
    }
}

// Runs the quit hooks while no object has been destroyed yet, then empties all scenes together.
// Templates join the list after the components are gathered, so they are destroyed without a quit
// hook.
void SceneManager::TearDown()
{
    std::vector<Scene*> scenes = Loaded();
    scenes.push_back(&kept);

    std::vector<Ref<Component>> components;
    for (const Scene* scene : scenes)
    {
        for (const Ref<SceneObject>& root : scene->Roots())
            std::ranges::move(root->GetComponentsInChildren<Component>(Include::Inactive),
                              std::back_inserter(components));
    }
    world.GetLifecycle().RunQuitHooks(std::move(components));

    scenes.push_back(&templates);
    Empty(scenes);
    // Empty skips its own sweep and freeing when there was no root to begin with, so both are done
    // here too.
    world.Routines().Sweep();
    world.GetLifecycle().FreeDestroyed();
    // A caller may still share the request. The built scene refers to the world, so it must go now
    // and not with the last holder.
    for (const auto& request : std::exchange(requests, {}))
        request->Built.reset();
}

Ref<SceneObject> SceneManager::Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays)
{
    // The copy keeps its local pose below a given parent, or when the original is a root too. A
    // child copied to the top level takes its world pose even without the flag: at 1 below a
    // parent at 10, unrotated and unscaled, it lands at 11, not 1.
    if (!worldPositionStays && (parent || !original.Parent()))
        return Place(original, parent, [](Transform&) {});
    const Transform::Pose pose = original.GetTransform().WorldPose();
    return Place(original, parent, [&pose](Transform& transform) { transform.SetWorldPose(pose); });
}

Ref<SceneObject> SceneManager::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                           SceneObject* parent)
{
    return Place(original, parent,
                 [&](Transform& transform)
                 {
                     transform.SetPosition(position);
                     transform.SetRotation(rotation);
                 });
}

// The order matters: a dead parent is refused before anything is copied, the pose is set after the
// move because a world pose depends on the parent, and Refresh comes last so that hooks see the
// copy in its final place.
Ref<SceneObject> SceneManager::Place(const SceneObject& original, SceneObject* parent,
                                     const std::function<void(Transform&)>& pose)
{
    if (parent)
        parent->RequireAlive();
    const Ref<SceneObject> copy = CopyObject(original, copies, nullptr);
    copy->MoveTo(parent ? parent->GetScene() : *active, parent);
    pose(copy->GetTransform());
    world.GetLifecycle().Refresh(*copy);
    return copy;
}

// Matches by position among the components of the original's class: the second of three has place
// 1 and gives copied[1]. The creation hooks have already run, so the copy or some of its
// components may be gone; the result is then empty.
Ref<Component> SceneManager::Counterpart(const Component& original, const Ref<SceneObject>& copy)
{
    const auto originals = original.GetObject().GetComponents(original.GetType());
    const auto place = static_cast<std::size_t>(std::ranges::find(originals, Ref(original)) - originals.begin());
    const auto copied = copy ? copy->GetComponents(original.GetType()) : std::vector<Ref<Component>>();
    return place < copied.size() ? copied[place] : nullptr;
}

Ref<SceneObject> SceneManager::LoadTemplate(std::string_view path)
{
    // Paths that differ only in case share one template.
    const std::string key = ToLower(path);
    // An entry whose template has since been destroyed is an empty Ref, and the file is loaded
    // again.
    if (const auto known = templatesByPath.find(key); known != templatesByPath.end() && known->second)
        return known->second;
    const auto file = world.GetResources().FindResourceFile(path, {".json"});
    if (!file)
        return nullptr;
    // Up to 16 loads may be nested in one another; the next one throws, which ends a chain of
    // templates built from themselves.
    if (templateDepth >= MaxTemplateDepth)
        throw ContentException(fmt::format("\"{}\" is made from itself", path));

    // The list works as a stack across nested loads. Cutting it back to this size removes what
    // this load added, whether it succeeds or fails.
    const std::size_t unfinished = unfinishedTemplates.size();
    std::exception_ptr failure;
    ++templateDepth;
    try
    {
        // Without a slash rfind gives npos, and npos + 1 is 0, so "Lamp" is used whole while
        // "props/Lamp" gives "Lamp".
        SceneBuilder(templates, *file)
            .BuildTemplate(SceneBuilder::ReadFile(*file), std::string(path.substr(path.rfind('/') + 1)),
                           [&](SceneObject& root)
                           {
                               // Registered before any field is set, so a field that names this
                               // path finds the root in the map and does not load the file again.
                               templatesByPath[key] = root;
                               unfinishedTemplates.push_back(&root);
                           });
    }
    catch (const std::exception& error)
    {
        // Kept for later, so that the depth and the list are restored on both ways out.
        failure = std::make_exception_ptr(ContentException(error.what()));
    }
    --templateDepth;
    unfinishedTemplates.resize(unfinished);

    // After a failure before the root was announced, this adds an empty entry, which the next call
    // treats as unknown.
    const Ref<SceneObject> root = templatesByPath[key];
    if (!failure)
        return root;
    if (root)
        root->DestroyImmediate();
    std::rethrow_exception(failure);
}

// Stops as soon as `visit` returns true. The root lists are walked in place, so `visit` must not
// add, move or destroy roots.
void SceneManager::Search(Include include, const std::function<bool(SceneObject&)>& visit) const
{
    // A hidden object is not shown to `visit` and counts as no match, so the walk goes on past it.
    const auto visitShown = [&visit](SceneObject& object)
    { return object.Hiding() != HideFlags::HideAndDontSave && visit(object); };
    for (std::size_t i = 0; i <= loaded.size(); ++i)
    {
        // The extra lap, where i equals loaded.size(), takes the kept scene.
        for (const auto& root : (i < loaded.size() ? *loaded[i] : kept).roots)
        {
            if ((include == Include::Inactive || root->ActiveSelf()) && root->Search(include, visitShown))
                return;
        }
    }
}

// For "Lamp/Bulb" an active "Lamp" at any depth may be the start, and "Bulb" must then be its
// direct child. SceneObject::Find ignores activity, so the end is checked here; if it is inactive
// or missing, the next "Lamp" is tried.
SceneObject* SceneManager::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    SceneObject* found = nullptr;
    Search(Include::Active,
           [&](SceneObject& object)
           {
               if (object.Name() != path.substr(0, slash))
                   return false;
               SceneObject* end = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
               found = end && end->ActiveInHierarchy() ? end : nullptr;
               return found != nullptr;
           });
    return found;
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const
{
    SceneObject* found = nullptr;
    Search(Include::Active,
           [&](SceneObject& object)
           {
               found = object.CompareTag(tag) ? &object : nullptr;
               return found != nullptr;
           });
    return found;
}

std::vector<Ref<SceneObject>> SceneManager::AllObjects(Include include) const
{
    std::vector<Ref<SceneObject>> found;
    Search(include,
           [&found](SceneObject& object)
           {
               found.emplace_back(object);
               return false;
           });
    return found;
}

Ref<Component> SceneManager::FindComponent(const TypeInfo& type, Include include) const
{
    Ref<Component> found;
    // The assignment is also the test: the first object that gives a component ends the search.
    Search(include, [&](const SceneObject& object) { return static_cast<bool>(found = object.GetComponent(type)); });
    return found;
}

std::vector<Ref<Component>> SceneManager::FindComponents(const TypeInfo& type, Include include) const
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

} // namespace Vessa
