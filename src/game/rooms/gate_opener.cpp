#include "game/rooms/gate_opener.hpp"

#include "engine/engine.hpp"
#include "game/saves/animal_data_manager.hpp"
#include "game/startup/topics.hpp"
#include "kits/platformer/level/moving_platform.hpp"

namespace Verdalis
{

void GateOpener::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    Subscribe(Topics::GameFlow::ROOM_ZERO_COMPLETE, [this] { Open(); });
    if (const auto nests = GetWorld().Scenes().FindComponent<AnimalDataManager>(); nests && nests->IsFirstNestFilled())
        StandOpen();
}

void GateOpener::Open()
{
    if (const Ref<MovingPlatform> gate = GetComponent<MovingPlatform>())
    {
        gate->AuthorizeMovement();
        gate->MoveTowardsEnd();
    }
}

void GateOpener::StandOpen()
{
    if (const Ref<MovingPlatform> gate = GetComponent<MovingPlatform>())
    {
        // A descending path starts at its last point, where it then waits.
        gate->ForbidMovement();
        gate->LoopStartDirection = PathDirection::Descending;
        gate->ResetPath();
    }
}

} // namespace Verdalis
