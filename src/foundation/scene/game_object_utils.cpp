#include "foundation/scene/game_object_utils.hpp"

#include "engine/types/type.hpp"
#include "foundation/scene/dont_destroy_on_load_accessor.hpp"
#include "foundation/scene/layer_utils.hpp"

namespace Quor::Utils::GameObjectUtils
{

std::vector<Ref<Component>> FindObjectsOfTypeAll(const TypeInfo& type, World& world, bool includeKept)
{
    std::vector<Ref<Component>> found;
    const auto search = [&](const std::vector<Ref<SceneObject>>& roots)
    {
        for (const Ref<SceneObject>& root : roots)
        {
            if (!root)
                continue;
            const std::vector<Ref<Component>> below = root->GetComponentsInChildren(type, Include::Inactive);
            found.insert(found.end(), below.begin(), below.end());
        }
    };

    // Asked for first, because it may move an object out of a loaded scene.
    const auto accessor = includeKept ? DontDestroyOnLoadAccessor::Instance(world) : nullptr;
    for (const Scene* scene : world.Scenes().Loaded())
        search(scene->Roots());
    if (accessor)
        search(accessor->GetAllRootsOfDontDestroyOnLoad());
    return found;
}

std::vector<Ref<Component>> FindObjectsOfTypeAll(const TypeInfo& type, World& world)
{
    return FindObjectsOfTypeAll(type, world, world.IsPlaying());
}

std::vector<Ref<SceneObject>> FindGameObjectsWithLayers(LayerMask mask, bool onlyActiveInHierarchy, World& world)
{
    auto objects = world.Scenes().AllObjects(onlyActiveInHierarchy ? Include::Active : Include::Inactive);
    std::erase_if(objects,
                  [&](const Ref<SceneObject>& object) { return !LayerUtils::Contains(mask, object->Layer()); });
    return objects;
}

} // namespace Quor::Utils::GameObjectUtils
