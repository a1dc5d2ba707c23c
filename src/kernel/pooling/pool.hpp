// The contracts between pools and their members. A member is available for reuse while it is not active.
#pragma once

#include "engine/scene/transform.hpp"
#include "foundation/quor.hpp"

namespace Quor::Pooling
{

/// How a pool holds a T: the scene owns its own objects, and anything else is shared.
template <class T>
using PoolHandle = std::conditional_t<std::derived_from<T, Object>, Ref<T>, std::shared_ptr<T>>;

struct IPoolable
{
    virtual ~IPoolable() = default;

    /// Once, when a pool has made it.
    virtual void OnInstantiated() = 0;
    /// Each time a pool hands it out again.
    virtual void OnRecycled() = 0;
    /// Destroys it on its pool's behalf.
    virtual void DestroySafely() = 0;

    /// Its user gives it back by making it inactive.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;

    /// Empty for a member that has no object in the scene.
    virtual Ref<SceneObject> gameObject() const = 0;
    Ref<Transform> transform() const { return gameObject() ? &gameObject()->GetTransform() : nullptr; }
    std::string name() const { return gameObject() ? gameObject()->Name() : std::string(); }
};

struct IPool
{
    virtual ~IPool() = default;

    virtual const std::string& Name() const = 0;
    virtual int Count() const = 0;

    /// Destroys every member.
    virtual void Clear() = 0;
};

template <class T>
struct IPoolOf : IPool
{
    /// The first available member, made active, or else a new one.
    virtual PoolHandle<T> NextInstance() = 0;
    virtual bool Register(const PoolHandle<T>& poolable) = 0;
    virtual void Unregister(const PoolHandle<T>& poolable) = 0;
    virtual bool Contains(const PoolHandle<T>& poolable) const = 0;
};

/// The operations of a registry of pools, for one that is not the kernel's PoolingManager.
template <class Registry, class Pool, class Member>
concept IPoolingManager = requires(Registry& registry, const std::string& name, std::shared_ptr<Pool> pool)
{
    {
        registry.template Add<Pool>(name, pool)
        } -> std::same_as<std::shared_ptr<Pool>>;
    {
        registry.template Add<Pool>(name)
        } -> std::same_as<std::shared_ptr<Pool>>;
    {
        registry.template Get<Pool>(name)
        } -> std::same_as<std::shared_ptr<Pool>>;
    {
        registry.template GetByPooledType<Member>()
        } -> std::same_as<std::shared_ptr<IPoolOf<Member>>>;
    registry.RemovePool(name);
    registry.Clear();
};

/// At the end of the frame; at once while the scene is open for editing, when no frames run.
void DestroyMember(SceneObject& object);

/// The warning of a member that is asked to take the state it already has.
void WarnOfUnchangedState(const Component& member, bool isActive);

/// Whether the configuration asks for the pools' lines.
bool DisplaysPoolingLogs();

} // namespace Quor::Pooling
