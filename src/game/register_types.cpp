/*
 * Enters the game's types in the engine's registry, in one call with a separate list for each area
 * of the game. The lists hold components along with flows, screens and their views. The types are
 * template arguments, so a new one needs its header included above and its name in one of the
 * lists.
 */
#include "game/register_types.hpp"

#include "engine/types/type.hpp"
#include "engine/types/type_registry.hpp"
#include "game/animals/animal_animation.hpp"
#include "game/animals/animal_egg_inventory_item.hpp"
#include "game/animals/animal_egg_pickup.hpp"
#include "game/animals/animal_egg_spawner.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/animals/animal_prefab_manager.hpp"
#include "game/animals/animal_wander.hpp"
#include "game/animals/player_animal_interact_controller.hpp"
#include "game/hud/control_hints.hpp"
#include "game/hud/find_notice.hpp"
#include "game/hud/found_container_panel.hpp"
#include "game/hud/gameplay_notifier.hpp"
#include "game/hud/health_bar_frame.hpp"
#include "game/hud/hud_layout.hpp"
#include "game/hud/hud_manager.hpp"
#include "game/hud/lives_state_controller.hpp"
#include "game/hud/panel_entrance.hpp"
#include "game/hud/pause_menu.hpp"
#include "game/hud/room_notice.hpp"
#include "game/hud/save_icon_controller.hpp"
#include "game/hud/tall_arrangement.hpp"
#include "game/hud/text_plate.hpp"
#include "game/hud/upgrade_state_controller.hpp"
#include "game/hud/virtual_camera_scaler.hpp"
#include "game/menus/localized_text.hpp"
#include "game/menus/single_screen_flow.hpp"
#include "game/menus/ui_flow.hpp"
#include "game/menus/ui_main_menu_screen.hpp"
#include "game/menus/ui_presentation_screen.hpp"
#include "game/menus/ui_settings_panel.hpp"
#include "game/player/base_purchasable.hpp"
#include "game/player/base_upgrade.hpp"
#include "game/player/chest.hpp"
#include "game/player/extended_game_manager.hpp"
#include "game/player/extended_level_manager.hpp"
#include "game/player/inventory_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_weapon_controller.hpp"
#include "game/player/purchasable_text.hpp"
#include "game/player/purchasables.hpp"
#include "game/player/upgrade_manager.hpp"
#include "game/player/upgrades.hpp"
#include "game/quests/lost_item_pickup.hpp"
#include "game/quests/npc_controller.hpp"
#include "game/quests/npc_dialogue_zone.hpp"
#include "game/quests/quest.hpp"
#include "game/rooms/drone_controller.hpp"
#include "game/rooms/elevator_moving_platform.hpp"
#include "game/rooms/enemy_container.hpp"
#include "game/rooms/enemy_spawner.hpp"
#include "game/rooms/extended_room.hpp"
#include "game/rooms/gate_opener.hpp"
#include "game/rooms/player_interactable_controller.hpp"
#include "game/rooms/player_waste_collect_controller.hpp"
#include "game/rooms/waste_container.hpp"
#include "game/rooms/waste_pickup.hpp"
#include "game/rooms/waste_spawner.hpp"
#include "game/saves/animal_data_manager.hpp"
#include "game/saves/chest_data_manager.hpp"
#include "game/saves/egg_data_manager.hpp"
#include "game/saves/game_data_manager.hpp"
#include "game/saves/npc_data_manager.hpp"
#include "game/saves/player_data_manager.hpp"
#include "game/saves/room_data_manager.hpp"
#include "game/saves/upgrade_data_manager.hpp"
#include "game/startup/engine.hpp"
#include "game/startup/startup.hpp"
#include "game/world/control_sign.hpp"
#include "game/world/room_music.hpp"
#include "game/world/world_importer.hpp"

namespace Verdalis
{

// Plain records and enumerations such as PlayerData, NPCData and QuestType have a Describe of
// their own but are not listed here.
void RegisterTypes(Vessa::TypeRegistry& types)
{
    types.Add<Startup, Engine>();

    // The rooms and their waste. The two player controllers in this list are bound fields of
    // PlayerController, which calls the waste one when a kind of plastic or the collector is
    // unlocked.
    types.Add<DroneController, ElevatorMovingPlatform, EnemyContainer, EnemySpawner, ExtendedRoom, GateOpener,
              PlayerInteractableController, PlayerWasteCollectController, WasteContainer, WastePickup, WasteSpawner>();

    // The animals. AnimalNest is what a quest of the SaveAnimalNest kind watches.
    types.Add<AnimalAnimation, AnimalEggInventoryItem, AnimalEggPickup, AnimalEggSpawner, AnimalNest,
              AnimalPrefabManager, AnimalWander, PlayerAnimalInteractController>();

    // The player, the shop and the finds; the bases BasePurchasable and BaseUpgrade are listed
    // beside the classes derived from them. Two names are easily confused: WasteCollectorUpgrade
    // is the drone that is bought, WasteCollectUpgrade the container that is found.
    types.Add<BasePurchasable, BaseUpgrade, Chest, ExtendedGameManager, ExtendedLevelManager, InventoryManager,
              PlayerController, PlayerWeaponController, PurchasableText, MaxHPUpgrade, WeaponDamageUpgrade,
              WasteCollectorUpgrade, UpgradeManager, DoubleJumpUpgrade, GunUpgrade, WasteCollectUpgrade>();

    // The display during play. HUDManager is injected into PlayerController, which reports a
    // raised maximum health to it.
    types.Add<ControlHints, FindNotice, FoundContainerPanel, GameplayNotifier, HealthBarFrame, HudLayout, HUDManager,
              LivesStateController, PanelEntrance, PauseMenu, RoomNotice, SaveIconController, TallArrangement,
              TextPlate, UpgradeStateController, VirtualCameraScaler>();

    // The quests. Three of these work as a set: NPCController looks for its Quest and
    // NPCDialogueZone among its children, and the zone looks upwards for the controller.
    types.Add<LostItemPickup, NPCController, NPCDialogueZone, Quest>();

    // The managers of saved data. PlayerController has PlayerDataManager injected and
    // NPCController has NPCDataManager, and each reports to its manager at creation.
    types.Add<AnimalDataManager, ChestDataManager, EggDataManager, GameDataManager, NPCDataManager, PlayerDataManager,
              RoomDataManager, UpgradeDataManager>();

    // The menus, beginning with the flows. CreditsUIFlow and GameOverUIFlow have no header of
    // their own name among the includes; they come in with another one.
    types.Add<UIFlow, CreditsUIFlow, GameOverUIFlow, LocalizedText>();
    types.Add<UIPresentationScreen, UIMainMenuScreen, UISettingsPanel, UICreditsScreen, UIGameOverScreen>();
    // The views go by the name of their screen with View added. UIGameOverScreen is listed above
    // without one.
    types.Add<UIPresentationScreenView, UIMainMenuScreenView, UISettingsPanelView, UICreditsScreenView>();

    // The world: its importer, the music of the rooms and the signs.
    types.Add<WorldImporter, RoomMusic, ControlSign>();
}

} // namespace Verdalis
