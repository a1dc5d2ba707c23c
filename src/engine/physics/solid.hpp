// Solid geometry as plain boxes, and exact movement and rays among them. Nothing here knows about scenes.
#pragma once

#include "engine/core/math.hpp"

#include <optional>
#include <span>

namespace Vessa
{

class Collider2D;

/// Boxes that overlap by less than this only touch. It absorbs rounding up to about 4,000 units from the origin.
inline constexpr float TouchTolerance = 1.0f / 1024;

struct Solid
{
    Rect Box;
    /// Stops only what comes down on it from above.
    bool OneWay = false;
    /// How far it has come in this fixed step.
    Vector2 Motion;
    /// Good until the end of the frame; null for geometry made by hand.
    Collider2D* Collider = nullptr;
};

using Solids = std::span<const Solid>;

struct SweepResult
{
    /// The part of the way that is free, with its sign.
    float Distance = 0;
    const Solid* Blocker = nullptr;
};

struct RayHit
{
    Vector2 Point;
    Vector2 Normal;
    float Distance = 0;
    Collider2D* Collider = nullptr;
};

/// How far a box gets along one axis, however long the way. It can always leave a solid that it is already inside.
SweepResult SweepX(Solids solids, const Rect& box, float distance);
SweepResult SweepY(Solids solids, const Rect& box, float distance);

/// Whether the two overlap by more than a touch.
bool Penetrates(const Rect& box, const Rect& other);

/// Whether the box is inside none of the solids. One-way solids never hold anything inside them.
bool IsClear(Solids solids, const Rect& box);

/// The nearest face that the ray enters. A solid around its origin is passed over.
std::optional<RayHit> Raycast(Solids solids, Vector2 origin, Vector2 direction, float distance);

constexpr Rect Shifted(const Rect& box, Vector2 by)
{
    return {box.x + by.x, box.y + by.y, box.width, box.height};
}

constexpr Rect Grown(const Rect& box, float margin)
{
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

/// The least rectangle that holds both.
Rect Enclosing(const Rect& one, const Rect& other);

} // namespace Vessa
