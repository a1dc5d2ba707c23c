// On a component's method without parameters: the scheduler calls it again and again.
#pragma once

namespace Quor
{

struct ScheduleAttribute
{
    /// In seconds of game time; more than 0.
    float TimeInterval = 0;
};

} // namespace Quor
