/*
 * Carries an object along its points by keeping an offset on the path apart from the origin that
 * it is measured from. A fixed step moves the offset towards the target point and places the
 * object at origin plus offset, through its parent if it has one. On arrival the stride picks the
 * next target, or at either end the cycle does.
 */
#include "kits/tools/path_movement.hpp"

#include "engine/engine.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

/// Before whatever rides on it.
constexpr ExecutionOrder PathMovementOrder{-200};

} // namespace

void PathMovement::OnActivate()
{
    // Taking the offset off keeps its progress: put down at x = 10 with an offset of 3, it goes on
    // along a path whose origin is at 7.
    origin = GetTransform().LocalPosition() - offset;
}

void PathMovement::OnBegin()
{
    origin = GetTransform().LocalPosition() - offset;
    if (!hasSetOut)
        ResetPath();
}

void PathMovement::ResetPath()
{
    if (Points.empty())
        return;

    const bool ascending = LoopStartDirection == PathDirection::Ascending;
    const Vector2 start = ascending ? Points.front() : Points.back();
    // Shifted by the difference, so the origin stays right without being touched.
    if (start != offset)
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + (start - offset));
    offset = start;
    stride = ascending ? 1 : -1;
    target = ascending ? 1 : LastIndex() - 1;
    currentSpeed = 0;
    delayLeft = 0;
    endReached = false;
    hasSetOut = true;
}

void PathMovement::MoveTowardsEnd()
{
    if (!hasSetOut)
        ResetPath();
    if (stride > 0)
        return;
    stride = 1;
    target = std::min(target + 1, LastIndex());
    currentSpeed = 0;
    endReached = false;
}

void PathMovement::OnFixedTick()
{
    if (Points.size() < 2 || endReached || !CanMove())
    {
        currentSpeed = 0;
        return;
    }

    const float seconds = GetClock().DeltaTime();
    if (delayLeft > 0)
    {
        delayLeft -= seconds;
        return;
    }

    // The list may have shrunk since the target was chosen.
    target = std::clamp(target, 0, LastIndex());
    const Vector2 goal = Points[static_cast<std::size_t>(target)];
    const float distance = (goal - offset).Length();
    // The square root is the highest speed from which it can still brake within the distance: at
    // an Acceleration of 4 with 0.5 units to go that is 2, so from a Speed of 2 it slows from
    // there on.
    currentSpeed =
        Acceleration > 0
            ? std::min({Speed, currentSpeed + Acceleration * seconds, std::sqrt(2 * Acceleration * distance)})
            : Speed;

    // Also true at a distance of 0, which keeps the next line from dividing by zero.
    const bool arrives = currentSpeed * seconds >= distance;
    offset = arrives ? goal : offset + (goal - offset) * (currentSpeed * seconds / distance);
    GetTransform().MoveInStep(WorldPointOf(offset));
    if (arrives)
        Arrive();
}

void PathMovement::Arrive()
{
    currentSpeed = 0;
    delayLeft = Delay;
    if (target != (stride > 0 ? LastIndex() : 0))
    {
        target += stride;
        return;
    }

    switch (Cycle)
    {
    case PathCycle::BackAndForth:
        stride = -stride;
        target += stride;
        break;
    case PathCycle::Loop:
        target = LastIndex() - target;
        break;
    case PathCycle::OnlyOnce:
        endReached = true;
        break;
    }
    // Comes last, so that an override may call ResetPath without its work being overwritten.
    OnEndReached();
}

Vector3 PathMovement::WorldPointOf(Vector2 point) const
{
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->TransformPoint(origin + point) : origin + point;
}

void PathMovement::Describe(Type<PathMovement>& type)
{
    type.Base<Component>()
        .Attribute(PathMovementOrder)
        .Field("Points", &PathMovement::Points)
        .Field("Cycle", &PathMovement::Cycle)
        .Field("LoopStartDirection", &PathMovement::LoopStartDirection)
        .Field("Speed", &PathMovement::Speed)
        .Field("Acceleration", &PathMovement::Acceleration)
        .Field("Delay", &PathMovement::Delay);
}

void Describe(Type<PathCycle>& type)
{
    type.Enumerator("BackAndForth", PathCycle::BackAndForth)
        .Enumerator("Loop", PathCycle::Loop)
        .Enumerator("OnlyOnce", PathCycle::OnlyOnce);
}

void Describe(Type<PathDirection>& type)
{
    type.Enumerator("Ascending", PathDirection::Ascending).Enumerator("Descending", PathDirection::Descending);
}

} // namespace Kits
