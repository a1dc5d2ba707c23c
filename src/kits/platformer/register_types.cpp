/*
 * Puts the platformer's component classes into the type registry, grouped as characters, brains,
 * combat, level, input and interface. It only fills the registry that it is handed and keeps
 * nothing itself.
 */
#include "kits/platformer/register_types.hpp"

#include "engine/types/type.hpp"
#include "engine/types/type_registry.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/characters/character_figure.hpp"
#include "kits/platformer/characters/character_fly.hpp"
#include "kits/platformer/characters/character_jump.hpp"
#include "kits/platformer/characters/character_walk.hpp"
#include "kits/platformer/characters/flyer_brain.hpp"
#include "kits/platformer/characters/hopper_brain.hpp"
#include "kits/platformer/characters/player_brain.hpp"
#include "kits/platformer/characters/walker_brain.hpp"
#include "kits/platformer/combat/character_handle_weapon.hpp"
#include "kits/platformer/combat/damage_on_touch.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/combat/projectile.hpp"
#include "kits/platformer/gui/dialogue_zone.hpp"
#include "kits/platformer/gui/gui_manager.hpp"
#include "kits/platformer/input/input_blocker.hpp"
#include "kits/platformer/input/touch_control.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "kits/platformer/level/moving_platform.hpp"
#include "kits/platformer/level/platform_call.hpp"

namespace Kits
{

// Called at the end of the registration for all kits, with the same registry. A new component of
// this kit needs a place in one of these lists as well as its own Describe.
void RegisterPlatformerTypes(TypeRegistry& types)
{
    types.Add<Character, CharacterFigure, CharacterWalk, CharacterJump, CharacterFly>();
    types.Add<PlayerBrain, WalkerBrain, HopperBrain, FlyerBrain>();
    types.Add<Health, DamageOnTouch, CharacterHandleWeapon, ProjectileWeapon, Projectile>();
    // Room and Checkpoint have no include of their own above, and neither has InputManager below:
    // their declarations come in through the other headers, so removing an include that seems
    // unused can break these lines.
    types.Add<GameManager, LevelManager, Room, Checkpoint, MovingPlatform, PlatformCall>();
    types.Add<InputManager, TouchControl, InputBlocker>();
    types.Add<GUIManager, DialogueZone>();
}

} // namespace Kits
