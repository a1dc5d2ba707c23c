/*
 * Registers itself with the input manager, and if wanted with the time manager, for as long as it
 * is active, and withdraws from both afterwards.
 */
#include "kits/platformer/input/input_blocker.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/input/input_manager.hpp"
#include "kits/tools/time_manager.hpp"

namespace Kits
{

void InputBlocker::OnActivate()
{
    input = InputManager::Instance(GetWorld());
    if (input)
        input->Suspend(*this);

    // Remembered for the release, so that changing StopsTime in the meantime cannot leave time
    // frozen.
    time = StopsTime ? &TimeManager::Of(GetWorld()) : nullptr;
    if (time)
        time->Freeze(*this);
}

void InputBlocker::OnDeactivate()
{
    if (input)
        input->Resume(*this);
    if (time)
        time->Release(*this);
}

void InputBlocker::Describe(Type<InputBlocker>& type)
{
    type.Base<Component>().Field("StopsTime", &InputBlocker::StopsTime);
}

} // namespace Kits
