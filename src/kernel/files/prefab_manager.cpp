/*
 * Serves a load from the table when the path has an entry, and otherwise from the packaged
 * resources. The table is updated on the way out, after the object is in hand.
 */
#include "kernel/files/prefab_manager.hpp"

#include "engine/engine.hpp"
#include "engine/storage/resources.hpp"

namespace Quor::Loading
{

void Describe(Type<PrefabStoragePolicy>& type)
{
    type.Enumerator("LeastRecentlyUsed", PrefabStoragePolicy::LeastRecentlyUsed)
        .Enumerator("MostRecentlyUsed", PrefabStoragePolicy::MostRecentlyUsed);
}

Value PrefabManager::Load(const std::string& path, const TypeInfo& type, bool keepInMemory)
{
    const auto entry = prefabs.find(path);
    // The object is copied out before the entry is erased or replaced below. A kept entry that
    // holds nothing is served too, so a failed load is not tried again while it stays.
    Value object = entry == prefabs.end() ? LoadFromResources(path, type) : entry->second.Object;
    if (keepInMemory)
        prefabs[path] = {.Object = object, .LoadingTimestamp = std::chrono::system_clock::now()};
    else
        prefabs.erase(path);
    return object;
}

Value PrefabManager::LoadFromResources(const std::string& path, const TypeInfo& type) const
{
    if (type.IsA<Asset>())
        return GetWorld().GetResources().Load(path, type);

    // What is not an asset lies in a template: either its root is wanted, or a component on that
    // root. A missing template comes back as the empty root.
    const Ref<SceneObject> root = GetWorld().Scenes().LoadTemplate(path);
    if (!root || type.IsTypeOf(*root))
        return root;
    return root->GetComponent(type);
}

void PrefabManager::Describe(Type<PrefabManager>& type)
{
    type.Base<CoreBaseBehaviour>().Field("StoragePolicy", &PrefabManager::StoragePolicy);
}

} // namespace Quor::Loading
