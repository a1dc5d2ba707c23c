// A pool of scene objects, made from the template that the pool is named after. A member that has been destroyed
// behind the pool's back is simply no longer one.
#pragma once

#include "kernel/pooling/pool.hpp"

namespace Quor::Pooling
{

class GameObjectPool : public IPoolOf<SceneObject>
{
public:
    /// A component of that type is added to each new member whose template has no IPoolable.
    explicit GameObjectPool(std::string name, const TypeInfo* defaultPoolableComponentType = nullptr);

    const std::string& Name() const override { return name; }
    const TypeInfo* PoolableType() const { return poolableType; }

    /// Loaded at first need; empty when the resources have no such template.
    Ref<SceneObject> Prefab();

    /// Empty, with an error line, when a new member is needed and cannot be made.
    Ref<SceneObject> NextInstance() override;
    bool HasAnyAvailableInstances() const;
    int Count() const override;

    /// False for an object without an IPoolable. One registered twice is held twice.
    bool Register(const Ref<SceneObject>& obj) override;
    void Unregister(const Ref<SceneObject>& obj) override;
    bool Contains(const Ref<SceneObject>& obj) const override;
    void Clear() override;

private:
    Ref<IPoolable> FirstAvailable() const;
    Ref<IPoolable> CreateNewInstance();

    std::string name;
    const TypeInfo* poolableType;
    std::vector<Ref<IPoolable>> objects;
    Ref<SceneObject> prefab;
};

} // namespace Quor::Pooling
