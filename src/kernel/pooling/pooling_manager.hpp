// The kernel's pools by name, and scene objects made through them: from a packaged template, or as copies of an object.
// Each template or name of an original has one pool for each type of member. Main thread only.
#pragma once

#include "engine/core/exceptions.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/types/type.hpp"
#include "kernel/components/core_base.hpp"
#include "kernel/pooling/game_object_pool.hpp"

namespace Quor::Pooling
{

class PooledObject;

class PoolingManager : public CoreBase
{
public:
    /// Under a parent the member is put at the parent's origin, or at the world's; without one it stays where it was.
    /// These all give an empty Ref when no member with a T can be had.
    template <class T = PooledObject>
    Ref<T> InstantiatePooled(const std::string& prefabPath, SceneObject* parent = nullptr,
                             bool instantiateInWorldSpace = false)
    {
        return FromTemplate(prefabPath, TypeOf<T>(), parent, instantiateInWorldSpace).template As<T>();
    }

    template <class T = PooledObject>
    Ref<T> InstantiatePooled(const std::string& prefabPath, Vector3 position, Quaternion rotation,
                             SceneObject* parent = nullptr)
    {
        return Place(NextMember(prefabPath, TypeOf<T>()), position, rotation, parent).template As<T>();
    }

    /// A new copy is made under the parent, and is given a T if it has none. A reused one stays as it was left.
    template <class T = PooledObject>
    Ref<T> InstantiatePooledCopy(const SceneObject& original, SceneObject* parent = nullptr,
                                 bool worldPositionStays = false)
    {
        return Copy(original, TypeOf<T>(), parent, worldPositionStays).template As<T>();
    }

    template <class T = PooledObject>
    Ref<T> InstantiatePooledCopy(const SceneObject& original, Vector3 position, Quaternion rotation,
                                 SceneObject* parent = nullptr)
    {
        return Place(Copy(original, TypeOf<T>(), parent, false), position, rotation, parent).template As<T>();
    }

    template <std::derived_from<Component> T>
    Ref<T> InstantiatePooled(const T& original, SceneObject* parent = nullptr, bool worldPositionStays = false)
    {
        return InstantiatePooledCopy<T>(original.GetObject(), parent, worldPositionStays);
    }

    /// A name that is taken keeps its pool, which comes back if it is a T. Throws InvalidOperationException when a T
    /// is needed and cannot be made from a name.
    template <std::derived_from<IPool> T>
    std::shared_ptr<T> Add(const std::string& name)
    {
        if (pools.Contains(name))
            return Get<T>(name);
        if constexpr (std::constructible_from<T, const std::string&>)
            return Add(name, std::make_shared<T>(name));
        else
            throw InvalidOperationException(TypeOf<T>().Name() + " has no constructor that takes a name");
    }

    template <std::derived_from<IPool> T>
    std::shared_ptr<T> Add(const std::string& name, std::shared_ptr<T> pool)
    {
        Store(name, std::move(pool));
        return Get<T>(name);
    }

    template <std::derived_from<IPool> T>
    std::shared_ptr<T> Get(const std::string& name) const
    {
        const auto* pool = pools.Find(name);
        return pool ? std::dynamic_pointer_cast<T>(*pool) : nullptr;
    }

    /// The oldest T that satisfies the predicate. Without one: the oldest pool of all, if it is a T.
    template <std::derived_from<IPool> T>
    std::shared_ptr<T> GetWhere(const std::function<bool(const T&)>& predicate) const
    {
        for (const auto& [name, pool] : pools)
        {
            const auto typed = std::dynamic_pointer_cast<T>(pool);
            if (!predicate || (typed && predicate(*typed)))
                return typed;
        }
        return nullptr;
    }

    /// The oldest pool that hands out T.
    template <class T>
    std::shared_ptr<IPoolOf<T>> GetByPooledType() const
    {
        return GetWhere<IPoolOf<T>>([](const IPoolOf<T>&) { return true; });
    }

    void RemovePool(const std::string& name, bool alsoClear = false);

    /// Clears every pool whose key ends in T's full name, and tells whether there was one.
    template <class T>
    bool Clear(bool alsoRemovePools = false)
    {
        return Clear(TypeOf<T>(), alsoRemovePools);
    }

protected:
    void OnConstructed() override;

private:
    static Ref<Component> Place(const Ref<Component>& member, Vector3 position, Quaternion rotation,
                                SceneObject* parent);

    std::shared_ptr<GameObjectPool> GetOrCreatePool(const std::string& prefabPath, const TypeInfo& pooledType);
    Ref<Component> NextMember(const std::string& prefabPath, const TypeInfo& pooledType);
    Ref<Component> FromTemplate(const std::string& prefabPath, const TypeInfo& pooledType, SceneObject* parent,
                                bool inWorldSpace);
    Ref<Component> Copy(const SceneObject& original, const TypeInfo& pooledType, SceneObject* parent,
                        bool worldPositionStays);
    void Store(const std::string& name, std::shared_ptr<IPool> pool);
    bool Clear(const TypeInfo& pooledType, bool alsoRemovePools);
    void Report(const std::string& line) const;

    OrderedMap<std::string, std::shared_ptr<IPool>> pools;
};

} // namespace Quor::Pooling
