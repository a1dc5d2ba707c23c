// How other threads find the running kernel without touching the scene: `world.GetShared<SharedServices>()`. Each slot
// is filled by the component that fronts it, and is empty while there is no such component.
#pragma once

#include "kernel/facade/shared_slot.hpp"

#include <cstdint>
#include <vector>

namespace Quor
{

class CommandTable;
class MainThreadQueue;

struct SharedServices
{
    SharedSlot<MainThreadQueue> Queue;
    SharedSlot<CommandTable> Commands;

    /// The facade's latest JPEG image of the screen.
    SharedSlot<const std::vector<std::uint8_t>> FrameBufferArray;
};

} // namespace Quor
