// The ready-made member of a pool: its object is switched on while it is in use, and off while it waits.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/pooling/pool.hpp"

namespace Quor::Pooling
{

class PooledObject : public CoreBaseBehaviour, public IPoolable
{
public:
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) override;

    void OnInstantiated() override {}
    void OnRecycled() override {}
    void DestroySafely() final;
    Ref<SceneObject> gameObject() const final { return GetObject(); }

    void OnQuit() override { isApplicationQuitting = true; }
    void OnTeardown() override;

    static void Describe(Type<PooledObject>& type);

private:
    bool isApplicationQuitting = false;
    bool isSafelyDestroyed = false;
    bool isActive = true;
};

} // namespace Quor::Pooling
