// The base of the shapes that stop movement or, as triggers, notice what overlaps them. Two colliders of different
// objects are in contact while they overlap, if at least one is a trigger and each accepts the other's layer.
#pragma once

#include "engine/core/layers.hpp"
#include "engine/physics/solid.hpp"
#include "engine/scene/component.hpp"

namespace Vessa
{

class Collider2D : public Component
{
public:
    bool IsTrigger = false;
    /// The layers of the objects that it makes contact with.
    LayerMask ContactLayers = LayerMask::All();

    /// The box around all of it, in the world. Shapes follow position and scale, but never turn.
    virtual Rect WorldBox() const = 0;

    /// Appends the parts of it that reach into the area, whether or not it is enabled.
    virtual void CollectSolids(const Rect& area, std::vector<Solid>& solids) = 0;

    virtual bool Overlaps(const Rect& box) const = 0;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Type<Collider2D>& type);
};

} // namespace Vessa
