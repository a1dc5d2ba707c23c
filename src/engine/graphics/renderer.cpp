/*
 * Enters renderers in Graphics while they are active, tests whether they may show, and records the
 * scale at which they begin.
 */
#include "engine/graphics/renderer.hpp"

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/world_bounds.hpp"
#include "engine/scene/world.hpp"
#include "engine/types/type.hpp"

namespace Vessa
{

Bounds Renderer::WorldBounds() const
{
    return ToWorldBounds(LocalBounds(), GetTransform());
}

bool Renderer::Touches(const Rect& area, const Affine& toWorld) const
{
    const Bounds bounds = LocalBounds();
    // The box is flattened to x and y, then enclosed after the transform, so a rotated one may
    // count as touching when its corners alone reach the area.
    return toWorld.Enclose(Rect::Around(bounds.Center.XY(), bounds.Size.XY())).Overlaps(area);
}

void Renderer::OnActivate()
{
    GetWorld().Get<Graphics>().Add(*this);
}

void Renderer::OnDeactivate()
{
    GetWorld().Get<Graphics>().Remove(*this);
}

void Renderer::OnBegin()
{
    // Something that begins tiny is about to grow to its natural size.
    constexpr float LeastRestingScale = 0.1f;
    const Affine toWorld = Affine::Drawn(GetTransform());
    // Something that begins at 0.05 rests at 1, at 0.5 it rests at 0.5. Graphics::Draw keeps using
    // this value while the object's scale changes.
    restingScale = toWorld.LargestScale() >= LeastRestingScale ? toWorld.Scales() : Vector2{1, 1};
}

void Renderer::Describe(Type<Renderer>& type)
{
    type.Base<Component>().Field("SortingOrder", &Renderer::SortingOrder);
}

void SortingGroup::Describe(Type<SortingGroup>& type)
{
    type.Base<Component>().Field("SortingOrder", &SortingGroup::SortingOrder);
}

} // namespace Vessa
