/*
 * Keeps pools in a map by name and hands out components of their scene objects. Both ways in, by
 * template and by copy, find or make a GameObjectPool under a key of path or name plus member
 * type, take an object from it or add one to it, and look up the wanted component. A missing pool
 * or component passes through as an empty Ref, so the placing steps are skipped.
 */
#include "kernel/pooling/pooling_manager.hpp"

#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "foundation/scene/transform_utils.hpp"
#include "foundation/text/string_utils.hpp"

#include <fmt/core.h>

namespace Quor::Pooling
{
namespace
{

Ref<Component> MemberOf(const Ref<SceneObject>& object, const TypeInfo& pooledType)
{
    return object ? object->GetComponent(pooledType) : nullptr;
}

} // namespace

void PoolingManager::OnConstructed()
{
    SetConfig({"pooling-manager", Color::Yellow()});
}

std::shared_ptr<GameObjectPool> PoolingManager::GetOrCreatePool(const std::string& prefabPath,
                                                                const TypeInfo& pooledType)
{
    // The type goes last because Clear reads it from behind the last dash: "Fx/Spark" and
    // Game.Spark give "Fx/Spark-Game.Spark".
    const std::string key = prefabPath + "-" + pooledType.FullName();
    if (auto pool = Get<GameObjectPool>(key))
        return pool;
    Report(fmt::format("Adding new pool for prefab [{}] with type [{}]", prefabPath, pooledType.FullName()));
    // Null if the key is already held by a pool of another kind: Get fails its cast, Store leaves
    // the holder in place, and the Get inside Add fails again.
    return Add(key, std::make_shared<GameObjectPool>(prefabPath, &pooledType));
}

Ref<Component> PoolingManager::NextMember(const std::string& prefabPath, const TypeInfo& pooledType)
{
    const auto pool = GetOrCreatePool(prefabPath, pooledType);
    return pool ? MemberOf(pool->NextInstance(), pooledType) : nullptr;
}

Ref<Component> PoolingManager::FromTemplate(const std::string& prefabPath, const TypeInfo& pooledType,
                                            SceneObject* parent, bool inWorldSpace)
{
    Ref<Component> member = NextMember(prefabPath, pooledType);
    if (!member)
        return nullptr;
    member->GetObject().SetParent(parent);
    if (parent)
        Utils::TransformUtils::Reset(member->GetTransform(), !inWorldSpace);
    return member;
}

Ref<Component> PoolingManager::Copy(const SceneObject& original, const TypeInfo& pooledType, SceneObject* parent,
                                    bool worldPositionStays)
{
    const auto pool = GetOrCreatePool(original.Name(), pooledType);
    if (!pool)
        return nullptr;
    // Asked first because NextInstance makes a new member when none is free, and here a new one
    // has to be a copy of the original.
    if (pool->HasAnyAvailableInstances())
        return MemberOf(pool->NextInstance(), pooledType);

    const Ref<SceneObject> copy = original.GetWorld().Scenes().Instantiate(original, parent, worldPositionStays);
    Ref<Component> member = copy->GetComponent(pooledType);
    if (!member)
        member = copy->AddComponent(pooledType);
    pool->Register(copy);
    return member;
}

Ref<Component> PoolingManager::Place(const Ref<Component>& member, Vector3 position, Quaternion rotation,
                                     SceneObject* parent)
{
    if (!member)
        return nullptr;
    member->GetObject().SetParent(parent);
    member->GetTransform().SetPosition(position);
    member->GetTransform().SetRotation(rotation);
    return member;
}

void PoolingManager::Store(const std::string& name, std::shared_ptr<IPool> pool)
{
    // A null pool or a taken name changes nothing and is not reported.
    if (pool && pools.TryAdd(name, std::move(pool)))
        Report("Adding new pool with name [" + name + "]");
}

void PoolingManager::RemovePool(const std::string& name, bool alsoClear)
{
    if (const auto pool = Get<IPool>(name); pool && alsoClear)
        pool->Clear();
    pools.Remove(name);
}

bool PoolingManager::Clear(const TypeInfo& pooledType, bool alsoRemovePools)
{
    // Matches are gathered first, as removing a pool inside the loop over the map would disturb
    // the iteration.
    std::vector<std::pair<std::string, std::shared_ptr<IPool>>> matching;
    for (const auto& [key, pool] : pools)
    {
        // "Fx-Spark-Game.Spark" splits into three parts and the last, Game.Spark, is compared; a
        // name without a dash is compared whole.
        if (EqualsIgnoreCase(Split(key, '-').back(), pooledType.FullName()))
            matching.emplace_back(key, pool);
    }

    for (const auto& [key, pool] : matching)
    {
        Report("Clearing pool for [" + key + "]" + (alsoRemovePools ? " and removing it" : ""));
        pool->Clear();
        if (alsoRemovePools)
            pools.Remove(key);
    }
    return !matching.empty();
}

void PoolingManager::Report(const std::string& line) const
{
    if (DisplaysPoolingLogs())
        Log::Message(Utils::StringUtils::Tag(line, *this));
}

} // namespace Quor::Pooling
