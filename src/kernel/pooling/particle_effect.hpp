// A poolable particle effect: it rewinds its systems each time it is switched on or off, and can switch itself off
// when it has run, so that its pool hands it out again.
#pragma once

#include "engine/graphics/particle_system.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/pooling/pool.hpp"

namespace Quor
{

class ParticleEffect : public CoreBaseBehaviour, public Pooling::IPoolable
{
public:
    /// Those on its object and below that were active when it was created.
    const std::vector<Ref<ParticleSystem>>& ParticleSystems() const { return particleSystems; }

    /// The longest duration of its systems plus the longest life of their particles, in seconds.
    virtual float AutoDeactivationDuration() const { return autoDeactivationDuration; }

    /// Serves one activation: every change of IsActive turns it off again.
    bool DeactivateAutomatically() const { return deactivateAutomatically; }
    void SetDeactivateAutomatically(bool value);

    /// Switches it off after that many seconds of game time, if that is more than none.
    void SetTimeOut(float time);

    void PlayParticleSystems();
    void StopParticleSystems();

    bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) override;
    void OnInstantiated() final;
    void OnRecycled() final {}
    void DestroySafely() final;
    Ref<SceneObject> gameObject() const final { return GetObject(); }

    void OnCreate() override;

    static void Describe(Type<ParticleEffect>& type);

protected:
    void Deactivate();
    void Delete();

private:
    void ResetParticleSystems();
    float GetLongestParticleSystemDuration() const;

    float autoDeactivationDuration = 0;
    std::vector<Ref<ParticleSystem>> particleSystems;
    bool isActive = true;
    bool deactivateAutomatically = false;
};

} // namespace Quor
