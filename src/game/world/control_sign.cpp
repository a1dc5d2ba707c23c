/*
 * Swaps the two halves of a sign on each tick, by the device that the input names as last used.
 */
#include "game/world/control_sign.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace Verdalis
{

void ControlSign::OnTick()
{
    const bool isTouched = GetWorld().Get<Input>().LastDevice() == InputDevice::Touch;
    ForKeys->SetActive(!isTouched);
    // One half is off whenever the other is on.
    ForTouch->SetActive(isTouched);
}

void ControlSign::Describe(Type<ControlSign>& type)
{
    type.Base<Component>().Field("ForKeys", &ControlSign::ForKeys).Field("ForTouch", &ControlSign::ForTouch);
}

} // namespace Verdalis
