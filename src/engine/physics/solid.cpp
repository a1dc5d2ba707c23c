/*
 * Works out how far a box can move along one axis and where a ray enters a box, with nothing but
 * comparisons of rectangles. SweepX and SweepY share Sweep, while Raycast keeps the nearest result
 * of Enter. The same tolerance decides in all of them what is still a touch.
 */
#include "engine/physics/solid.hpp"

#include <algorithm>
#include <limits>

namespace Vessa
{
namespace
{

using Axis = float Vector2::*;

// The tolerance is taken off both comparisons, so [0, 1] and [1, 2] do not overlap. That is why a
// box resting on a floor can slide sideways without being stopped by it.
bool OverlapsAlong(Axis axis, const Rect& one, const Rect& other)
{
    return one.Min().*axis < other.Max().*axis - TouchTolerance && other.Min().*axis < one.Max().*axis - TouchTolerance;
}

SweepResult Sweep(Solids solids, const Rect& box, float distance, Axis along, Axis across)
{
    if (distance == 0)
        return {};

    const bool descends = along == &Vector2::y && distance < 0;
    float room = std::abs(distance);
    const Solid* blocker = nullptr;
    for (const Solid& solid : solids)
    {
        if ((solid.OneWay && !descends) || !OverlapsAlong(across, box, solid.Box))
            continue;
        const float gap =
            distance > 0 ? solid.Box.Min().*along - box.Max().*along : box.Min().*along - solid.Box.Max().*along;
        // With 3 units to go and gaps of 2 and then 1, the room shrinks to 2 and then 1, and the
        // second solid is the blocker. A gap below minus the tolerance means that the box is
        // already inside or past the solid, which then does not hold it.
        if (gap >= -TouchTolerance && gap <= room)
        {
            room = gap;
            blocker = &solid;
        }
    }
    return {distance > 0 ? room : -room, blocker};
}

std::optional<RayHit> Enter(const Solid& solid, Vector2 origin, Vector2 direction)
{
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector2 normal;
    for (const Axis axis : {&Vector2::x, &Vector2::y})
    {
        const float toMin = solid.Box.Min().*axis - origin.*axis;
        const float toMax = solid.Box.Max().*axis - origin.*axis;
        const float pace = direction.*axis;
        if (pace == 0)
        {
            // The lower edge counts as inside and the upper one does not, so a ray along the seam
            // of two boxes meets only one of them.
            if (toMin > 0 || toMax <= 0)
                return std::nullopt;
            continue;
        }
        // The ray is inside from its latest near face to its earliest far face. From (0, 0) along
        // (0.6, 0.8), a box from (3, 2) to (5, 6) has near faces at 5 and 2.5 and far ones at 8.33
        // and 7.5, so the ray enters at 5 with the normal (-1, 0).
        const float nearFace = (pace > 0 ? toMin : toMax) / pace;
        exit = std::min(exit, (pace > 0 ? toMax : toMin) / pace);
        if (nearFace >= entry)
        {
            entry = nearFace;
            normal = {};
            normal.*axis = pace > 0 ? -1.0f : 1.0f;
        }
    }
    if (entry > exit || entry < -TouchTolerance || (solid.OneWay && normal.y <= 0))
        return std::nullopt;
    entry = std::max(entry, 0.0f);
    return RayHit{origin + direction * entry, normal, entry, solid.Collider};
}

} // namespace

SweepResult SweepX(Solids solids, const Rect& box, float distance)
{
    return Sweep(solids, box, distance, &Vector2::x, &Vector2::y);
}

SweepResult SweepY(Solids solids, const Rect& box, float distance)
{
    return Sweep(solids, box, distance, &Vector2::y, &Vector2::x);
}

bool Penetrates(const Rect& box, const Rect& other)
{
    return OverlapsAlong(&Vector2::x, box, other) && OverlapsAlong(&Vector2::y, box, other);
}

bool IsClear(Solids solids, const Rect& box)
{
    return std::ranges::none_of(solids,
                                [&](const Solid& solid) { return !solid.OneWay && Penetrates(box, solid.Box); });
}

std::optional<RayHit> Raycast(Solids solids, Vector2 origin, Vector2 direction, float distance)
{
    std::optional<RayHit> nearest;
    direction = direction.Normalized();
    for (const Solid& solid : solids)
    {
        const auto hit = Enter(solid, origin, direction);
        if (hit && hit->Distance <= distance && (!nearest || hit->Distance < nearest->Distance))
            nearest = hit;
    }
    return nearest;
}

Rect Enclosing(const Rect& one, const Rect& other)
{
    return Rect::FromCorners({std::min(one.x, other.x), std::min(one.y, other.y)},
                             {std::max(one.Max().x, other.Max().x), std::max(one.Max().y, other.Max().y)});
}

} // namespace Vessa
