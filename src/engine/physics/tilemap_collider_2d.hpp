// A collider made of the cells of the Tilemap on its object, each as its tile says: solid, one-way or open.
#pragma once

#include "engine/physics/collider_2d.hpp"

namespace Vessa
{

class Tilemap;

class TilemapCollider2D : public Collider2D
{
public:
    Rect WorldBox() const override;
    void CollectSolids(const Rect& area, std::vector<Solid>& solids) override;
    bool Overlaps(const Rect& box) const override;

    void OnCreate() override;

private:
    const Tilemap* Map() const;

    /// Calls the visitor with the box and kind of each run of like cells, row by row.
    template <class Visitor>
    void VisitRuns(const Rect& area, Visitor visit) const;

    mutable Ref<Tilemap> map;
};

} // namespace Vessa
