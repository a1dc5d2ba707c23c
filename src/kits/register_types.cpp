/*
 * Fills one registry with the classes of all the kits: sound, tools and inventory here, and the
 * platformer's through its own function.
 */
#include "kits/register_types.hpp"

#include "engine/types/type.hpp"
#include "engine/types/type_registry.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/inventory/inventory_display.hpp"
#include "kits/inventory/inventory_input_manager.hpp"
#include "kits/inventory/inventory_slot.hpp"
#include "kits/inventory/item_picker.hpp"
#include "kits/platformer/register_types.hpp"
#include "kits/tools/background_music.hpp"
#include "kits/tools/camera_rig.hpp"
#include "kits/tools/path_movement.hpp"
#include "kits/tools/progress_bar.hpp"
#include "kits/tools/sound_player.hpp"
#include "kits/tools/time_manager.hpp"
#include "kits/tools/widget_sounds.hpp"

namespace Kits
{

void RegisterTypes(Vessa::TypeRegistry& types)
{
    types.Add<BackgroundMusic, SoundPlayer, WidgetSounds>();

    types.Add<CameraRig, PathMovement, ProgressBar, TimeManager>();

    types.Add<Inventory, InventoryDisplay, InventoryInputManager, InventoryItem, InventorySlot, ItemPicker>();

    // PathMovement is added above, ahead of MovingPlatform, which derives from it and is added in
    // this call. A class belongs in one of the two places, not in both.
    RegisterPlatformerTypes(types);
}

} // namespace Kits
