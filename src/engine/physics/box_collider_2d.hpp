// A collider that is one upright box.
#pragma once

#include "engine/physics/collider_2d.hpp"

namespace Vessa
{

class BoxCollider2D : public Collider2D
{
public:
    /// Its centre and size, in the object's own space.
    Vector2 Offset;
    Vector2 Size{1, 1};
    bool OneWay = false;

    /// Whoever moves a solid box says here how far it came in this fixed step, so that it carries what stands on it.
    Vector2 Motion;

    Rect WorldBox() const override;
    void CollectSolids(const Rect& area, std::vector<Solid>& solids) override;
    bool Overlaps(const Rect& box) const override { return WorldBox().Overlaps(box); }

    static void Describe(Type<BoxCollider2D>& type);
};

} // namespace Vessa
