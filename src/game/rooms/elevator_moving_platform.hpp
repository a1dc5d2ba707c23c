// A moving platform with a path of two points, which stops at each of them until it is authorised again.
#pragma once

#include "game/verdalis.hpp"
#include "kits/platformer/level/moving_platform.hpp"

namespace Verdalis
{

class ElevatorMovingPlatform : public MovingPlatform
{
protected:
    void OnEndReached() override;
};

} // namespace Verdalis
