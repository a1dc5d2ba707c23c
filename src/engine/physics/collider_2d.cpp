/*
 * Keeps the world's Physics2D informed of the collider: activation adds it and deactivation
 * removes it, so an override must call these to keep that up.
 */
#include "engine/physics/collider_2d.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Vessa
{

void Collider2D::OnActivate()
{
    GetWorld().Get<Physics2D>().Add(*this);
}

void Collider2D::OnDeactivate()
{
    GetWorld().Get<Physics2D>().Remove(*this);
}

void Collider2D::Describe(Type<Collider2D>& type)
{
    type.Base<Component>()
        .Field("IsTrigger", &Collider2D::IsTrigger)
        .Field("ContactLayers", &Collider2D::ContactLayers);
}

} // namespace Vessa
