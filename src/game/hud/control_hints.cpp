/*
 * Decides anew on each late tick which hints are active, from the last input device and from the
 * player's weapon ability. Nothing is remembered between ticks, so a change of either needs no
 * event to show.
 */
#include "game/hud/control_hints.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/combat/character_handle_weapon.hpp"
#include "kits/platformer/level/level_manager.hpp"

namespace Verdalis
{

void ControlHints::OnLateTick()
{
    const bool isTouched = GetWorld().Get<Input>().LastDevice() == InputDevice::Touch;
    for (const Ref<SceneObject>& cap : KeyCaps)
        cap->SetActive(!isTouched);
    ShootButton->SetActive(CanShoot());
}

bool ControlHints::CanShoot() const
{
    // Without a level manager or a player the answer is no, which hides the button.
    const Ref<LevelManager> level = LevelManager::Instance(GetWorld());
    if (!level || !level->Player())
        return false;
    const auto weapon = level->Player()->GetComponent<CharacterHandleWeapon>();
    return weapon && weapon->AbilityPermitted();
}

void ControlHints::Describe(Type<ControlHints>& type)
{
    type.Base<Component>().Field("KeyCaps", &ControlHints::KeyCaps).Field("ShootButton", &ControlHints::ShootButton);
}

} // namespace Verdalis
