// Moves its object along a list of points, in fixed steps. While it is disabled the object may be put elsewhere: the
// path comes along.
#pragma once

#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Kits
{

enum class PathCycle
{
    BackAndForth,
    /// From the last point straight on to the first.
    Loop,
    OnlyOnce,
};

/// The order in which the points are taken.
enum class PathDirection
{
    Ascending = 0,
    Descending = 1,
};

void Describe(Type<PathCycle>& type);
void Describe(Type<PathDirection>& type);

class PathMovement : public Component
{
public:
    /// From where the object was placed, in its parent's space. They may be changed on the way.
    std::vector<Vector2> Points;
    PathCycle Cycle = PathCycle::BackAndForth;
    /// Descending starts at the last point. Only ResetPath reads it.
    PathDirection LoopStartDirection = PathDirection::Ascending;
    /// Units a second; and units a second each second, at starting and stopping (0 for at once).
    float Speed = 2;
    float Acceleration = 4;
    /// Seconds spent at each point.
    float Delay = 0;

    /// Jumps to the starting point and sets out afresh.
    void ResetPath();

    /// Turns towards the last point, wherever it is.
    void MoveTowardsEnd();

    /// Set when a path that is taken only once has been; it then stands still.
    bool EndReached() const { return endReached; }
    /// Sets out again for the place in the list at which it ended, which matters if the points have changed.
    void ResetEndReached() { endReached = false; }

    /// Where the object is in the world when it is at that point of its path.
    Vector3 WorldPointOf(Vector2 point) const;

    void OnActivate() override;
    void OnBegin() override;
    void OnFixedTick() override;

    static void Describe(Type<PathMovement>& type);

protected:
    virtual bool CanMove() const { return true; }

    /// Runs on arrival at either end of the path, whatever its cycle.
    virtual void OnEndReached() {}

    /// Where it is, measured like the points.
    Vector2 Offset() const { return offset; }

private:
    int LastIndex() const { return static_cast<int>(Points.size()) - 1; }
    void Arrive();

    Vector3 origin;
    Vector2 offset;
    int target = 0;
    /// 1 or -1.
    int stride = 1;
    float currentSpeed = 0;
    float delayLeft = 0;
    bool endReached = false;
    bool hasSetOut = false;
};

} // namespace Kits
