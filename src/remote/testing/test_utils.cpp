/*
 * Starts and stops a small running framework in the current world, and gives tests components and
 * random values to work with. The bootstrap pair finds its object again by the shared name "Core".
 * Destruction is immediate throughout, so that nothing waits for the end of a frame and reaches
 * the next test.
 */
#include "remote/testing/test_utils.hpp"

#include "engine/engine.hpp"
#include "kernel/injection/dependency_resolver.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"
#include "kernel/startup/core_startup.hpp"

namespace Quor::Utils::Testing::TestUtils
{
namespace
{

constexpr const char* CoreObjectName = "Core";

bool BelongsToTheEngine(const SceneObject& object)
{
    return object.Hiding() == HideFlags::NotEditable || object.Hiding() == HideFlags::HideAndDontSave ||
           object.Name().starts_with("InternalIdentity") || object.Name().starts_with("Code-based");
}

std::vector<Ref<SceneObject>> ObjectsInMemory(SceneManager& scenes)
{
    std::vector<Ref<SceneObject>> objects = scenes.AllObjects(Include::Inactive);
    for (const Ref<SceneObject>& root : scenes.Templates().Roots())
    {
        // The callback answers false for each object, so that the search goes on through the whole
        // tree instead of ending at a match.
        root->Search(Include::Inactive,
                     [&objects](SceneObject& object)
                     {
                         objects.emplace_back(object);
                         return false;
                     });
    }
    return objects;
}

} // namespace

void CreateStubBootstrap()
{
    // Test mode is set first, so that the components added below already find it on.
    BaseEngine::Instance()->SetIsTesting(true);
    SceneObject& core = World::Current().Scenes().CreateObject(CoreObjectName);
    core.AddComponent<CoreStartup>();
    core.AddComponent<CoreEngine>();
}

void TearDownBootstrap()
{
    const SceneManager& scenes = World::Current().Scenes();
    if (const Ref<SceneObject> core = scenes.Find(CoreObjectName))
    {
        if (const Ref<CoreEngine> engine = CoreEngine::Instance())
            engine->DestroyImmediate();
        // Destroying the engine component may have taken this object along, which leaves the
        // reference empty.
        if (core)
            core->DestroyImmediate();
    }

    // Not left until the end of the frame: its components would begin without a kernel, or be adopted by the next one.
    if (SceneObject* container = scenes.Find(DependencyResolver::SCENE_CONTAINER_NAME))
        container->DestroyImmediate();
    BaseEngine::Instance()->Dispose();
}

void CleanScene()
{
    // The list is complete before the first object goes. A parent takes its children along, so
    // later entries may be empty when their turn comes.
    for (const Ref<SceneObject>& object : ObjectsInMemory(World::Current().Scenes()))
    {
        if (object && !BelongsToTheEngine(*object))
            object->DestroyImmediate();
    }
}

Ref<CoreBaseBehaviour> CreateWithComponent(const TypeInfo& type, std::string name)
{
    SceneObject& object =
        World::Current().Scenes().CreateObject(name.empty() ? std::string(type.Name()) : std::move(name));
    const Ref<CoreBaseBehaviour> component = object.AddComponent(type).As<CoreBaseBehaviour>();
    // Called by hand, so that the caller need not wait for a frame.
    component->OnBegin();
    return component;
}

Vector3 GetRandomNonZeroPosition()
{
    Random& random = World::Current().GetRandom();
    Vector3 position;
    while (position == Vector3())
    {
        for (float* coordinate : {&position.x, &position.y, &position.z})
            *coordinate = random.Range(0, VESSA_MAX_AXIS_DISTANCE);
    }
    return position;
}

Quaternion GetRandomNonIdentityRotation()
{
    Quaternion rotation;
    // Angles that are not zero can still make whole turns, which is no rotation, hence a check of
    // its own here.
    while (rotation.IsIdentity())
        rotation = Quaternion::Euler(GetRandomNonZeroPosition());
    return rotation;
}

} // namespace Quor::Utils::Testing::TestUtils
