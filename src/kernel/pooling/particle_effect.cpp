/*
 * Makes a group of particle systems poolable, with an optional timer that switches the effect off.
 * SetIsActive() rewinds the systems at each change of state but does not play them, which is left
 * to PlayParticleSystems(). It also turns automatic deactivation off, so that has to be requested
 * after each activation, not before.
 */
#include "kernel/pooling/particle_effect.hpp"

#include "engine/engine.hpp"

#include <algorithm>

namespace Quor
{
namespace
{

constexpr std::string_view DeactivateMethod = "Deactivate";

} // namespace

void ParticleEffect::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    particleSystems = GetObject().GetComponentsInChildren<ParticleSystem>();
    autoDeactivationDuration = GetLongestParticleSystemDuration();
}

float ParticleEffect::GetLongestParticleSystemDuration() const
{
    // The two maxima may come from different systems: durations 2 and 1 with lifetimes 1 and 4
    // give 2 + 4 = 6, though the second system alone gives 5.
    float duration = 0;
    float lifetime = 0;
    for (const Ref<ParticleSystem>& system : particleSystems)
    {
        duration = std::max(duration, system->Duration);
        lifetime = std::max({lifetime, system->StartLifetime.Min, system->StartLifetime.Max});
    }
    return duration + lifetime;
}

void ParticleEffect::SetDeactivateAutomatically(bool value)
{
    // A repeated true neither schedules a second call nor restarts the wait.
    if (std::exchange(deactivateAutomatically, value) == value)
        return;
    if (value)
        CallLater(DeactivateMethod, AutoDeactivationDuration());
    else
        CancelCalls(DeactivateMethod);
}

void ParticleEffect::SetTimeOut(float time)
{
    if (time > 0)
        Invoke([this] { Deactivate(); }, time);
}

void ParticleEffect::SetIsActive(bool value)
{
    if (value == isActive)
        return Pooling::WarnOfUnchangedState(*this, value);

    isActive = value;
    SetEnabled(value);
    // Done before the object is activated, so PlayOnAwake is already off when the systems wake.
    ResetParticleSystems();
    GetObject().SetActive(value);
    if (value)
        CoreBaseBehaviour::OnBegin();
}

void ParticleEffect::ResetParticleSystems()
{
    for (const Ref<ParticleSystem>& system : particleSystems)
    {
        if (!system)
            continue;
        system->SetTime(0);
        system->PlayOnAwake = false;
    }
    SetDeactivateAutomatically(false);
}

void ParticleEffect::PlayParticleSystems()
{
    for (const Ref<ParticleSystem>& system : particleSystems)
    {
        if (system)
            system->Play();
    }
}

void ParticleEffect::StopParticleSystems()
{
    for (const Ref<ParticleSystem>& system : particleSystems)
    {
        if (system)
            system->Stop();
    }
}

void ParticleEffect::Deactivate()
{
    // A delayed call may come when the effect is already off, and SetIsActive() would then warn of
    // an unchanged state.
    if (IsActive())
        SetIsActive(false);
}

void ParticleEffect::Delete()
{
    GetObject().Destroy();
}

void ParticleEffect::OnInstantiated()
{
    GetObject().SetParent(nullptr);
}

void ParticleEffect::DestroySafely()
{
    Pooling::DestroyMember(GetObject());
}

void ParticleEffect::Describe(Type<ParticleEffect>& type)
{
    // Registered under the same constant by which the delayed calls name the method.
    type.Base<CoreBaseBehaviour>().Implements<Pooling::IPoolable>().Method(DeactivateMethod,
                                                                           &ParticleEffect::Deactivate, NonPublic{});
}

} // namespace Quor
