#include "game/rooms/elevator_moving_platform.hpp"

#include "engine/engine.hpp"
#include "foundation/collections/list_utils.hpp"

namespace Verdalis
{

void ElevatorMovingPlatform::OnEndReached()
{
    MovingPlatform::OnEndReached();
    Utils::ListUtils::Swap(Points, 0, 1);
    ForbidMovement();
    const bool wasAscending = LoopStartDirection == PathDirection::Ascending;
    LoopStartDirection = wasAscending ? PathDirection::Descending : PathDirection::Ascending;
    ResetEndReached();
    if (!wasAscending)
        ResetPath();
}

} // namespace Verdalis
