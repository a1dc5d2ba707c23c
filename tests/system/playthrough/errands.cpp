/*
 * Builds the list of errands once, from the components in the scene. Each entry pairs a subject
 * with a test, IsDue, which reads the state of the game whenever it is asked, so the list itself
 * need not change. The order of play arises from these tests and from Turn: filling a nest, for
 * one, waits for its egg, for the litter in its room and, once the hero is there, for the
 * monsters.
 */
#include "tests/system/playthrough/errands.hpp"

#include "engine/physics/box_collider_2d.hpp"
#include "game/animals/animal_egg_pickup.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/player/base_purchasable.hpp"
#include "game/player/base_upgrade.hpp"
#include "game/player/chest.hpp"
#include "game/player/main_inventory.hpp"
#include "game/quests/lost_item_pickup.hpp"
#include "game/quests/npc_controller.hpp"
#include "game/quests/quest.hpp"
#include "game/rooms/enemy_container.hpp"
#include "game/rooms/player_waste_collect_controller.hpp"
#include "game/rooms/waste_pickup.hpp"
#include "game/rooms/waste_spawner.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/level/room.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Verdalis::Playthrough
{
namespace
{

/// Units by which the hero means to overlap a trigger; it also covers the bobbing of an upgrade.
constexpr float Overlap = 0.25f;

// Litter on its way into the bag counts as gone, so the hero does not try for it again.
bool IsGone(const Ref<WasteSpawner>& litter)
{
    return litter->WasteData->Picked || litter->WastePickup->IsBeingCollected();
}

class ErrandList
{
public:
    ErrandList(const LevelManager& level, Ambition ambition)
        : scenes(level.GetWorld().Scenes()),
          bag(FindMainInventory(level.GetWorld())),
          collector(level.Player()->GetComponent<PlayerWasteCollectController>()),
          doesEverything(ambition == Ambition::DoEverything)
    {
        AddFinds();
        AddLitter();
        // Takes in inactive eggs as well; picking one up becomes due once its trigger is active.
        for (const Ref<AnimalEggPickup>& egg : scenes.FindComponents<AnimalEggPickup>(Include::Inactive))
            AddEggAndNest(egg);
        if (doesEverything)
        {
            AddTasks();
            AddWares();
        }
    }

    std::vector<Errand> Errands;

private:
    void AddFinds()
    {
        for (const Ref<Chest>& chest : scenes.FindComponents<Chest>())
            Errands.push_back({"open", Deed::Operate, chest, [chest] { return !chest->ChestData.Opened; }});
        for (const Ref<BaseUpgrade>& upgrade : scenes.FindComponents<BaseUpgrade>())
            AddPickup(upgrade);
    }

    void AddPickup(const Ref<Component>& pickup)
    {
        const Ref<Collider2D> trigger = pickup->GetComponent<Collider2D>();
        Errands.push_back({"pick up", Deed::Touch, pickup, [trigger] { return trigger->IsActiveAndEnabled(); }});
    }

    void AddLitter()
    {
        for (const Ref<WasteSpawner>& litter : scenes.FindComponents<WasteSpawner>())
        {
            // To reach the credits, only the litter that shares a room with a nest is needed.
            if (!doesEverything && !litter->GetComponentInParent<Room>()->GetComponentInChildren<AnimalNest>())
                continue;
            // Copies the member, since capturing this would leave the test pointing at a list
            // builder that is gone when ListErrands returns.
            const auto isDue = [litter, collector = collector]
            { return !IsGone(litter) && collector->IsWasteTypeUnlocked(litter->WastePickup->WasteType); };
            Errands.push_back({"collect", Deed::Collect, litter->WastePickup, isDue});
        }
    }

    void AddEggAndNest(const Ref<AnimalEggPickup>& egg)
    {
        AddPickup(egg);
        const auto nests = scenes.FindComponents<AnimalNest>();
        for (const Ref<AnimalNest>& nest : nests)
        {
            if (nest->NestData.SupportedAnimalType != egg->AnimalType)
                continue;
            const Ref<Room> room = nest->GetComponentInParent<Room>();
            // Shared by the shooting and the filling below. A room without litter passes, as
            // all_of holds for an empty list.
            const auto isReady = [nest, egg, bag = bag, litter = room->GetComponentsInChildren<WasteSpawner>()] {
                return !nest->NestData.HasAnimals && bag->FindSlot(egg->Item->ItemID()) &&
                       std::ranges::all_of(litter, IsGone);
            };
            for (const Ref<EnemySpawner>& monster : room->GetComponentsInChildren<EnemySpawner>())
            {
                Errands.push_back({"shoot", Deed::Shoot, monster,
                                   [=] { return room->HasPlayer() && monster->IsEnemyLive() && isReady(); }});
            }

            // From outside the room the monsters are not counted: the errand first brings the hero
            // in, and then those still there hold the filling back until they are shot.
            const auto isDue = [=, monsters = room->GetComponentInChildren<EnemyContainer>()]
            { return isReady() && (!room->HasPlayer() || monsters->GetEnemyCount() == 0); };
            const auto isEmpty = [](const Ref<AnimalNest>& other) { return !other->NestData.HasAnimals; };
            // The nest is listed twice. While two or more are empty, this entry can be due; when
            // one is left the count is 1, and the entry below remains.
            Errands.push_back(
                {"fill", Deed::PlaceEgg, nest, [=] { return isDue() && std::ranges::count_if(nests, isEmpty) > 1; }});
            // The last one ends the game.
            Errands.push_back({"fill", Deed::PlaceEgg, nest, isDue, doesEverything ? Turn::Last : Turn::AnyTime});
        }
    }

    void AddTasks()
    {
        for (const Ref<LostItemPickup>& lost : scenes.FindComponents<LostItemPickup>())
            AddPickup(lost);
        for (const Ref<NPCController>& person : scenes.FindComponents<NPCController>())
        {
            using enum NPCMessageSequenceStage;
            Errands.push_back(
                {"meet", Deed::Operate, person, [person] { return person->NPCData.CurrentStage == Initial; }});
            if (person->GetComponentInChildren<Quest>())
            {
                // Its test passes from the start, even before the first meeting; the turn is what
                // holds it back until no errand of the earlier turn is due.
                Errands.push_back({"be thanked by", Deed::Operate, person,
                                   [person] { return person->NPCData.CurrentStage != Completed; },
                                   Turn::WhenTasksAreDone});
            }
        }
    }

    void AddWares()
    {
        for (const Ref<BasePurchasable>& ware : scenes.FindComponents<BasePurchasable>())
        {
            // Counts the first slot of that currency: at a price of 50, a slot of 49 is not enough
            // and one of 50 is.
            const auto isDue = [ware, bag = bag] {
                return !ware->UpgradeData.Collected &&
                       bag->QuantityInFirstSlot(ware->CurrencyType->Item->ItemID()) >= ware->Price;
            };
            Errands.push_back({"buy", Deed::Operate, ware, isDue});
        }
    }

    SceneManager& scenes;
    Ref<Inventory> bag;
    Ref<PlayerWasteCollectController> collector;
    bool doesEverything;
};

} // namespace

Rect Errand::Area(const Character& hero) const
{
    const Rect trigger = Subject->GetComponent<Collider2D>()->WorldBox();
    // Such a thing is worked from its middle. A trigger whose bottom is at 3 gives an upright line
    // from 2.75 to 3.25, on which the feet must be.
    if (By == Deed::Operate || By == Deed::PlaceEgg)
        return {trigger.Center().x, trigger.y - Overlap, 0, 2 * Overlap};

    // The hero's own trigger is its reach for litter.
    Rect reach;
    for (const Ref<BoxCollider2D>& box : hero.GetObject().GetComponents<BoxCollider2D>())
    {
        // Litter takes the hero's trigger box, all else his solid one. Of several that fit, the
        // last counts.
        if (box->IsTrigger == (By == Deed::Collect))
            reach = Rect::Around(box->Offset, box->Size);
    }
    // All positions of the feet from which the two boxes overlap, less a margin. A trigger from 10
    // to 11 and a box from -0.4 to 0.4 give 9.6 to 11.4, then 9.85 to 11.15; at either end the
    // overlap is 0.25.
    return Grown(Rect::FromCorners(trigger.Min() - reach.Max(), trigger.Max() - reach.Min()), -Overlap);
}

std::string Errand::Description() const
{
    const SceneObject& object = Subject->GetObject();
    return fmt::format("{} {}/{} in {}", Verb, object.Parent()->Name(), object.Name(),
                       Whereabouts(*Subject->GetComponentInParent<Room>(), Subject->GetTransform().Position().XY()));
}

std::vector<Errand> ListErrands(const LevelManager& level, Ambition ambition)
{
    return ErrandList(level, ambition).Errands;
}

std::string Whereabouts(const Room& room, Vector2 point)
{
    // With the room's lower corner at (100, 20), the point (104.5, 22) reads as (4.5, 2.0).
    const Vector2 inMap = point - room.WorldArea().Min();
    return fmt::format("{} at ({:.1f}, {:.1f})", room.Name(), inMap.x, inMap.y);
}

} // namespace Verdalis::Playthrough
