// Loads templates and assets from the packaged resources, and on request keeps them in a table by path.
#pragma once

#include "engine/storage/asset.hpp"
#include "engine/types/type.hpp"
#include "kernel/components/core_base_behaviour.hpp"

#include <chrono>
#include <unordered_map>

namespace Quor::Loading
{

enum class PrefabStoragePolicy
{
    LeastRecentlyUsed = 0,
    MostRecentlyUsed = 1,
};

void Describe(Type<PrefabStoragePolicy>& type);

class PrefabManager : public CoreBaseBehaviour
{
public:
    struct Prefab
    {
        /// None when the load found nothing.
        Value Object;
        std::chrono::system_clock::time_point LoadingTimestamp;
        bool RemainInMemory = true;
    };

    /// A setting for callers; the table itself evicts only as Load says.
    PrefabStoragePolicy StoragePolicy = PrefabStoragePolicy::LeastRecentlyUsed;

    /// T is an asset class, SceneObject for a template, or a component on a template's root. Empty when the path holds
    /// no T. With `keepInMemory` the path's entry is made or refreshed; without, an entry serves this last load.
    template <class T>
    auto Load(const std::string& path, bool keepInMemory = false)
    {
        using Handle = std::conditional_t<std::derived_from<T, Asset>, std::shared_ptr<T>, Ref<T>>;
        return Load(path, TypeOf<T>(), keepInMemory).template TryAs<Handle>().value_or(nullptr);
    }

    const std::unordered_map<std::string, Prefab>& Prefabs() const { return prefabs; }

    static void Describe(Type<PrefabManager>& type);

private:
    Value Load(const std::string& path, const TypeInfo& type, bool keepInMemory);
    Value LoadFromResources(const std::string& path, const TypeInfo& type) const;

    std::unordered_map<std::string, Prefab> prefabs;
};

} // namespace Quor::Loading
