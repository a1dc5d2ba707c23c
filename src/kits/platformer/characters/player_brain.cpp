/*
 * Translates the input manager's buttons into the character's intent for the current step; without
 * an input manager the intent is empty.
 */
#include "kits/platformer/characters/player_brain.hpp"

#include "kits/platformer/input/input_manager.hpp"

namespace Kits
{

CharacterIntent PlayerBrain::Think(const Character& /*character*/)
{
    const Ref<InputManager> input = InputManager::Instance(GetWorld());
    if (!input)
        return {};

    const InputButton& jump = input->Button(InputAction::Jump);
    const InputButton& shoot = input->Button(InputAction::Shoot);
    // A tap may be over before the step runs, so for shooting the press counts as well as the
    // hold.
    return {.Movement = {.Move = {input->Horizontal(), 0},
                         .JumpPressed = jump.WentDownForStep(GetClock()),
                         .JumpHeld = jump.IsHeld()},
            .Shoot = shoot.IsHeld() || shoot.WentDownForStep(GetClock())};
}

} // namespace Kits
