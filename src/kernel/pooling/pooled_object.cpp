/*
 * Switches a pooled object on and off together with its component, and warns at teardown when the
 * object goes without its pool having asked for it.
 */
#include "kernel/pooling/pooled_object.hpp"

#include "engine/engine.hpp"

namespace Quor::Pooling
{

void PooledObject::SetIsActive(bool value)
{
    if (value == isActive)
        return WarnOfUnchangedState(*this, value);
    isActive = value;
    SetEnabled(value);
    GetObject().SetActive(value);
}

void PooledObject::DestroySafely()
{
    // Set before the destruction, since outside play the object goes at once and OnTeardown reads
    // the flag.
    isSafelyDestroyed = true;
    DestroyMember(GetObject());
}

void PooledObject::OnTeardown()
{
    CoreBaseBehaviour::OnTeardown();
    if (!isSafelyDestroyed && !isApplicationQuitting && DisplaysPoolingLogs())
    {
        Log::Warning("You are destroying PooledObject [" + Name() +
                     "]. This is unsafe and can lead to undefined behaviour within its object pool.");
    }
}

void PooledObject::Describe(Type<PooledObject>& type)
{
    type.Base<CoreBaseBehaviour>().Implements<IPoolable>();
}

} // namespace Quor::Pooling
