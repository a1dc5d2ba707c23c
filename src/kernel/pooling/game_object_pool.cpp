/*
 * Hands out scene objects by reviving an idle member or, when there is none, by copying the
 * prefab. Members are held through their IPoolable component, and being inactive is all that marks
 * one as idle, so an object goes back to the pool by being deactivated. Handles whose member has
 * been destroyed test false; they are skipped in searches and removed before an object is handed
 * out or registered.
 */
#include "kernel/pooling/game_object_pool.hpp"

#include "engine/engine.hpp"

#include <algorithm>

namespace Quor::Pooling
{

GameObjectPool::GameObjectPool(std::string name, const TypeInfo* defaultPoolableComponentType)
    : name(std::move(name)), poolableType(defaultPoolableComponentType)
{
}

Ref<SceneObject> GameObjectPool::Prefab()
{
    if (!prefab)
        prefab = World::Current().Scenes().LoadTemplate(name);
    return prefab;
}

Ref<SceneObject> GameObjectPool::NextInstance()
{
    std::erase_if(objects, [](const Ref<IPoolable>& member) { return !member; });
    if (const Ref<IPoolable> idle = FirstAvailable())
    {
        // Once active, the member is passed over by FirstAvailable(), so OnRecycled() already runs
        // on a member that counts as taken.
        idle->SetIsActive(true);
        idle->OnRecycled();
        return idle->gameObject();
    }

    const Ref<IPoolable> member = CreateNewInstance();
    if (!member)
        return nullptr;
    // Avoids setting a state that the member already has, of which ParticleEffect::SetIsActive(),
    // for one, warns.
    if (!member->IsActive())
        member->SetIsActive(true);
    return member->gameObject();
}

Ref<IPoolable> GameObjectPool::CreateNewInstance()
{
    if (!Prefab())
    {
        Log::Error("Pooled prefab not found:" + name);
        return nullptr;
    }

    const Ref<SceneObject> copy = prefab->GetWorld().Scenes().Instantiate(*prefab);
    Ref<IPoolable> member = copy->GetComponent<IPoolable>();
    if (!member && poolableType)
        member = copy->AddComponent(*poolableType).As<IPoolable>();
    if (!member)
    {
        Log::Error("Pooled prefab contains no script that inherits from IPoolable: " + name);
        // The copy is already in the scene, and no list holds it, so it would be left behind
        // there.
        DestroyMember(*copy);
        return nullptr;
    }

    // Listed before its hook runs, so Contains() is already true for it inside OnInstantiated().
    objects.push_back(member);
    member->OnInstantiated();
    return member;
}

Ref<IPoolable> GameObjectPool::FirstAvailable() const
{
    const auto idle = std::ranges::find_if(objects, [](const auto& member) { return member && !member->IsActive(); });
    return idle == objects.end() ? nullptr : *idle;
}

bool GameObjectPool::HasAnyAvailableInstances() const
{
    return static_cast<bool>(FirstAvailable());
}

int GameObjectPool::Count() const
{
    return static_cast<int>(std::ranges::count_if(objects, [](const auto& member) { return bool(member); }));
}

bool GameObjectPool::Register(const Ref<SceneObject>& obj)
{
    const Ref<IPoolable> member = obj ? obj->GetComponent<IPoolable>() : nullptr;
    if (!member)
        return false;
    std::erase_if(objects, [](const Ref<IPoolable>& each) { return !each; });
    objects.push_back(member);
    return true;
}

void GameObjectPool::Unregister(const Ref<SceneObject>& obj)
{
    // Removes every entry for the object, so one that was registered twice is gone after a single
    // call.
    std::erase_if(objects, [&](const auto& member) { return member && member->gameObject() == obj; });
}

bool GameObjectPool::Contains(const Ref<SceneObject>& obj) const
{
    return std::ranges::any_of(objects, [&](const auto& member) { return member && member->gameObject() == obj; });
}

void GameObjectPool::Clear()
{
    // A copy, because a member may unregister itself as it goes.
    for (const Ref<IPoolable>& member : std::vector(objects))
    {
        if (member)
            member->DestroySafely();
    }
    objects.clear();
}

} // namespace Quor::Pooling
